#pragma once

// The results of one walk over a tree, kept per node: a tree built by code can hold the same
// subtree many times over (`e = e + sin(e)` doubles its paths at every step while adding two
// nodes), and a walk that works each path would take time exponential in the tree's size.
// Nodes are told apart by their shared children, which the memo holds, so no node it knows
// is released and its address reused while the walk goes on.

#include <unordered_map>

#include "runtime/py/sym_interface.h"

namespace ov {

template <class Result>
class NodeMemo {
public:
    // The result kept for e; none for a leaf, which is never kept (it is cheap to work again).
    const Result* find(const Expr& e) const {
        if (!e.children) return nullptr;
        const auto found = results_.find(e.children);
        return found == results_.end() ? nullptr : &found->second;
    }

    void keep(const Expr& e, const Result& result) {
        if (e.children) results_.insert_or_assign(e.children, result);
    }

private:
    std::unordered_map<SharedExprs, Result> results_;
};

}  // namespace ov
