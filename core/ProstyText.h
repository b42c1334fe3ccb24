// Typed text as it may stand on a document or in a payment: one line of plain text.
// A line break, a tab or another control character inside an invoice number or a name
// would start a line of its own on the printout (a forged total under the real one)
// or a field of its own in a QR payment; a bidirectional mark would show the digits
// of an account in another order than they are read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvion {

// The UTF-8 text with every control character (C0, DEL, C1, the line and paragraph
// separators) replaced by a blank and the bidirectional marks and embeddings left out.
std::string prostyText(std::string_view text);

// The same, cut to at most `sirka` characters: a longer text ends with "…" in the last one.
std::string prostyText(std::string_view text, std::size_t sirka);

} // namespace kalvion
