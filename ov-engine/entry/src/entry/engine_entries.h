#pragma once

// The engine's front door: the four entries a caller uses, each answering in JSON. A caller
// includes this header and no other for them. Each entry is declared once, in its own library
// (the headers below), where that library's tests reach it. None throws or fails: every problem
// is an answer.
//
//   ask_question(model, question)          a question in words, read and answered (a JsonValue)
//   query_capabilities(model, query, n)    the search box's best n capabilities (JSON text)
//   solve_json(pack, request)              one solve request {"key", "inputs", "target"} answered
//   figures_json(pack, request[, clock])   the figures of that request, a JSON array; "[]" for none
//
// Threads. Any entry may run on several threads at once: the model is only read, and the search
// index behind ask_question and query_capabilities is built once per model and shared.
// solve_json and figures_json share one slot per thread, holding that thread's last solve:
// - solve_json puts a SOLVED answer in it, in place of what it held; any other outcome empties
//   it; a request it cannot read (text that is no JSON, say) leaves it as it was.
// - figures_json draws from the slot's answer, without solving again, when its request has the
//   slot's "key", "inputs" and "target" (compared as compact JSON; other members such as
//   "budget" and "ms" do not count), and leaves the slot as it was for the next figures.
//   Otherwise, and always on another thread, it solves the request itself within its budget.
// So a caller that wants an answer and its figures calls solve_json, then figures_json with the
// same request on the same thread. ask_question and query_capabilities neither read nor fill
// the slot. The slot lives as long as its thread.

#include "ask/ask_question.h"
#include "ask/search/query.h"
#include "figures/planning/figures_json.h"
#include "figures/planning/solve_json.h"
