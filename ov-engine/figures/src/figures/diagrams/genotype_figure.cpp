/*
 * Shows how an answer changes with the genotypes typed as inputs, such as the two parents of a
 * cross. Inputs that read as letter pairs are collected, and at least two of them must cover the
 * same genes in the same order. One draft varies each gene of the last genotype in turn, and the
 * other varies the first gene of the first two together. Both rewrite the genotype text, solve
 * again and reuse the user's own answer where the text is unchanged. They draw on one budget, bars
 * first, so the grid gets what is left.
 */
#include "figures/diagrams/genotype_figure.h"

#include <algorithm>
#include <cmath>

#include "base/num/float_text.h"
#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "figures/charts/painters.h"
#include "figures/context/budgeted_answer.h"
#include "figures/svg/label_text.h"
#include "figures/svg/number_text.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/input_variants.h"

namespace ov {
namespace {

constexpr size_t MIN_GENOTYPE_LETTERS = 2;
// Sixteen letters are eight genes, which need up to 16 solves for the bars.
constexpr size_t MAX_GENOTYPE_LETTERS = 16;
// Nine cells less the one the user entered, whose answer is known.
constexpr size_t GRID_SOLVES = 8;
constexpr size_t MIN_GRID_VALUES = 4;

// Splits the text into pairs of the same letter in either case: "AaBb" gives "Aa" and "Bb". An odd
// length, a character that is not an ASCII letter, or a mixed pair such as "AB" means the text is
// not a genotype.
std::optional<std::vector<std::string>> genotype_pairs(std::string_view text) {
    if (text.size() < MIN_GENOTYPE_LETTERS || text.size() > MAX_GENOTYPE_LETTERS || text.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::string> pairs;
    for (size_t i = 0; i < text.size(); i += 2) {
        const char x = text[i];
        const char y = text[i + 1];
        if (!is_ascii_letter(x) || !is_ascii_letter(y) || ascii_lower(x) != ascii_lower(y)) return std::nullopt;
        pairs.emplace_back(text.substr(i, 2));
    }
    return pairs;
}

// One lower-case letter per gene, so "AaBB" and "aabb" both give "ab" and can be compared whatever
// their alleles.
std::string gene_letters(const GenotypeInput& genotype) {
    std::string letters;
    for (const std::string& pair : genotype.pairs) letters += ascii_lower(pair.front());
    return letters;
}

// Rebuilds the genotype with one pair replaced: "AaBb" with index 1 and "bb" gives "Aabb".
std::string with_gene(const GenotypeInput& genotype, size_t index, const std::string& text) {
    std::string out;
    for (size_t i = 0; i < genotype.pairs.size(); ++i) out += i == index ? text : genotype.pairs[i];
    return out;
}

// What both drafts read of the user's own answer.
struct GenotypeAnswer {
    OutputRef ref;
    // Empty when the user's answer has no number there; its bar or cell then stays empty too.
    std::optional<double> own;
    std::string full_label;
    std::string label;
};

std::string own_text(const GenotypeAnswer& answer) { return answer.own ? readable_number(*answer.own, 4) : ""; }

std::optional<FigureDraft> genotype_bars(FigureBudget& budget, const FigureContext& context,
                                         const GenotypeAnswer& answer, const GenotypeInput& last) {
    // Each gene has three genotypes and one of them is the entered one, which leaves two solves
    // per gene.
    if (evaluations_left(budget) < 2 * last.pairs.size()) return std::nullopt;
    std::vector<std::string> categories;
    std::vector<std::optional<double>> values;
    std::vector<size_t> highlighted;
    for (size_t gene = 0; gene < last.pairs.size(); ++gene) {
        for (const std::string& genotype : gene_genotypes(last.pairs[gene])) {
            if (genotype == last.pairs[gene]) {
                // The size before the push is the index of the bar about to be added. Each gene
                // has its own entered genotype, so one bar per gene is highlighted, all with the
                // same answer.
                highlighted.push_back(values.size());
                values.push_back(answer.own);
            } else {
                values.push_back(budgeted_number(
                    budget, inputs_with_text(context.entered, last.input, with_gene(last, gene, genotype)),
                    answer.ref));
            }
            categories.push_back(genotype);
        }
    }
    if (std::count_if(values.begin(), values.end(), [](const auto& v) { return v.has_value(); }) <= 1)
        return std::nullopt;
    FigureDraft draft;
    draft.body = bar_chart(categories, {{"", values}}, highlighted, "Genotype of one gene of " + last.input,
                           answer.full_label, context.answer_text);
    draft.title = cut_text(capitalize_first(answer.label), 50) + " for each genotype of each gene of " + last.input;
    draft.description =
        "Each bar: " + lower_first_letter(answer.label) + " with one gene of " + last.input +
        " changed to the genotype under it, every other gene and input as you entered them. Highlighted: your " +
        last.input + " = " + last.text + ", which gives " + entry_name(answer.ref) + " = " + own_text(answer) + ".";
    return draft;
}

std::optional<FigureDraft> genotype_grid(FigureBudget& budget, const FigureContext& context,
                                         const GenotypeAnswer& answer, const GenotypeInput& a, const GenotypeInput& b) {
    if (evaluations_left(budget) < GRID_SOLVES) return std::nullopt;
    const std::array<std::string, 3> rows = gene_genotypes(a.pairs.front());
    const std::array<std::string, 3> columns = gene_genotypes(b.pairs.front());
    // Cells start as NAN, so a failed solve leaves a gap in the grid and not a zero.
    std::vector<std::vector<double>> grid(3, std::vector<double>(3, NAN));
    size_t finite = 0;
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            std::optional<double> v;
            if (rows[i] == a.pairs.front() && columns[j] == b.pairs.front()) {
                v = answer.own;
            } else {
                // The second replacement is applied to the result of the first, so both genotypes
                // change in the same solve. Genes after the first stay as entered.
                const NamedInputs inputs =
                    inputs_with_text(inputs_with_text(context.entered, a.input, with_gene(a, 0, rows[i])), b.input,
                                     with_gene(b, 0, columns[j]));
                v = budgeted_number(budget, inputs, answer.ref);
            }
            if (v) grid[i][j] = *v;
            // Infinite results go into the grid but do not count towards the least number of
            // usable cells.
            finite += v && std::isfinite(*v) ? 1 : 0;
        }
    }
    if (finite < MIN_GRID_VALUES) return std::nullopt;
    std::vector<std::string> row_labels;
    std::vector<std::string> column_labels;
    for (size_t i = 0; i < 3; ++i) {
        row_labels.push_back(a.input + " " + rows[i]);
        column_labels.push_back(b.input + " " + columns[i]);
    }
    FigureDraft draft;
    draft.body = heat_cells(grid, row_labels, column_labels, context.answer_text);
    draft.title = cut_text(capitalize_first(answer.label), 40) + " for every genotype of the first gene of " + a.input +
                  " and " + b.input;
    draft.description =
        "Each cell: " + lower_first_letter(answer.label) + " with the first gene of " + a.input + " (row) and of " +
        b.input + " (column) as labelled, every other gene and input as you entered them (your " + a.input + " = " +
        a.text + ", " + b.input + " = " + b.text + "; " + entry_name(answer.ref) + " = " + own_text(answer) + ").";
    return draft;
}

}  // namespace

std::vector<GenotypeInput> genotype_inputs(const FigureContext& context) {
    std::vector<GenotypeInput> genotypes;
    for (const auto& [name, value] : context.entered) {
        const InputInfo* info = find_input(context.inputs, name);
        if (info == nullptr || info->type != "text") continue;
        const std::optional<std::string> text = input_value_text(value);
        if (!text) continue;
        // Trimming comes before the length and letter checks, so white space around a genotype
        // does not disqualify it.
        const std::string trimmed(trim_white_space(*text));
        if (std::optional<std::vector<std::string>> pairs = genotype_pairs(trimmed)) {
            genotypes.push_back({name, trimmed, std::move(*pairs)});
        }
    }
    return genotypes;
}

std::array<std::string, 3> gene_genotypes(const std::string& pair) {
    const char upper = ascii_upper(pair[0]);
    const char lower = ascii_lower(pair[0]);
    // Keeps the entered spelling of a heterozygote: "aA" gives "AA", "aA", "aa", while "AA" gives
    // "AA", "Aa", "aa". The entered pair is therefore always one of the three, and the callers
    // rely on that to find it by plain comparison and to save its solve.
    const std::string heterozygote = pair[0] != pair[1] ? pair : std::string{upper, lower};
    return {std::string(2, upper), heterozygote, std::string(2, lower)};
}

std::vector<FigureDraft> genotype_figure(FigureBudget& budget, const FigureContext& context) {
    if (context.primary_refs.empty()) return {};
    const std::vector<GenotypeInput> genotypes = genotype_inputs(context);
    if (genotypes.size() < 2) return {};
    const std::string genes = gene_letters(genotypes.front());
    // Compares gene order as well as the letters, so "AaBb" and "BbAa" do not go together. The
    // first gene must mean the same in both inputs of the grid.
    for (const GenotypeInput& genotype : genotypes) {
        if (gene_letters(genotype) != genes) return {};
    }
    const OutputRef& ref = context.primary_refs.front();
    const std::string full_label = axis_label(context.rows, ref);
    const GenotypeAnswer answer{ref, answer_number(context.rows, ref), full_label, strip_parenthetical(full_label)};
    std::vector<FigureDraft> drafts;
    // Either draft may be missing without stopping the other.
    if (std::optional<FigureDraft> bars = genotype_bars(budget, context, answer, genotypes.back()))
        drafts.push_back(std::move(*bars));
    if (std::optional<FigureDraft> grid = genotype_grid(budget, context, answer, genotypes[0], genotypes[1])) {
        drafts.push_back(std::move(*grid));
    }
    return drafts;
}

}  // namespace ov
