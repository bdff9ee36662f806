#pragma once
// The rows of the site tables as data; sitetables.cpp expands them.

#include <span>
#include <string_view>

namespace yarwick::rflp::detail {

// A label that belongs to one concrete site of a row whose sites are not all
// labelled alike.
struct SiteLabel {
    std::string_view site;
    std::string_view label;
};

struct SiteRow {
    int table; // site length 4 to 8; 9 for the spacer sites longer than 8
    std::span<const int> entries; // catalogue indices that switch the row on
    std::span<const std::string_view> patterns; // IUPAC patterns, or concrete sites
    bool explicitOrder; // patterns are the concrete sites in a fixed order
    std::string_view label; // every site's label unless siteLabels names it
    std::span<const SiteLabel> siteLabels;
};

std::span<const SiteRow> siteRows();

} // namespace yarwick::rflp::detail
