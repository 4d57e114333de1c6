#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// An entered "text" input that holds a genotype: one letter pair per gene, such as "AaBb".
struct GenotypeInput {
    std::string input;
    std::string text;  // trimmed of white space
    std::vector<std::string> pairs;
};

// The genotype inputs of the entered inputs, in entered order.
std::vector<GenotypeInput> genotype_inputs(const FigureContext& context);
// The homozygote of the upper-case letter, the heterozygote (as entered when entered), the
// homozygote of the lower-case letter.
std::array<std::string, 3> gene_genotypes(const std::string& pair);

// The answer for every genotype of each gene of the last genotype input (bars), and for the
// 3 x 3 genotypes of the first gene of the first two (a grid): up to two drafts, in that order.
std::vector<FigureDraft> genotype_figure(FigureBudget& budget, const FigureContext& context);

}  // namespace ov
