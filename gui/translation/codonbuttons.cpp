/*
 * Holds the genetic-code window's table layout as two constant arrays and hands them out as
 * read-only spans. kButtons places the 64 codon buttons in the order the header documents: first
 * base, then second base, then third base. Within each block of four rows, x is fixed per column
 * and y steps down. kHeads gives the eight letters that label the columns and the blocks of rows.
 * Both accessors return views onto static storage, so a span stays valid for the whole run and no
 * caller owns or frees anything.
 */
#include "gui/translation/codonbuttons.h"

namespace yarwick::translation {

namespace {

    // The third base runs down each block of four rows; the last column's
    // top three buttons stand one pixel further left.
    constexpr CodonButton kButtons[64] = {
        { u"BitBtn2", u"UUU Phe", 43, 25 },
        { u"BitBtn66", u"UUC Phe", 43, 43 },
        { u"BitBtn67", u"UUA Leu", 43, 61 },
        { u"BitBtn68", u"UUG Leu", 43, 80 },
        { u"BitBtn69", u"UCU Ser", 123, 25 },
        { u"BitBtn70", u"UCC Ser", 123, 43 },
        { u"BitBtn71", u"UCA Ser", 123, 61 },
        { u"BitBtn72", u"UCG Ser", 123, 80 },
        { u"BitBtn113", u"UAU Tyr", 203, 25 },
        { u"BitBtn114", u"UAC Tyr", 203, 43 },
        { u"BitBtn115", u"UAA (Stop)", 203, 61 },
        { u"BitBtn116", u"UAG (Stop)", 203, 80 },
        { u"BitBtn117", u"UGU Cys", 282, 25 },
        { u"BitBtn118", u"UGC Cys", 282, 43 },
        { u"BitBtn119", u"UGA (Stop)", 282, 61 },
        { u"BitBtn120", u"UGG Trp", 283, 80 },
        { u"BitBtn73", u"CUU Leu", 43, 111 },
        { u"BitBtn74", u"CUC Leu", 43, 129 },
        { u"BitBtn75", u"CUA Leu", 43, 148 },
        { u"BitBtn76", u"CUG Leu", 43, 167 },
        { u"BitBtn77", u"CCU Pro", 123, 111 },
        { u"BitBtn78", u"CCC Pro", 123, 129 },
        { u"BitBtn79", u"CCA Pro", 123, 148 },
        { u"BitBtn80", u"CCG Pro", 123, 167 },
        { u"BitBtn81", u"CAU His", 203, 111 },
        { u"BitBtn82", u"CAC His", 203, 129 },
        { u"BitBtn83", u"CAA Gln", 203, 148 },
        { u"BitBtn84", u"CAG Gln", 203, 167 },
        { u"BitBtn85", u"CGU Arg", 283, 111 },
        { u"BitBtn86", u"CGC Arg", 283, 129 },
        { u"BitBtn87", u"CGA Arg", 283, 148 },
        { u"BitBtn88", u"CGG Arg", 283, 167 },
        { u"BitBtn89", u"AUU Ile", 43, 198 },
        { u"BitBtn90", u"AUC Ile", 43, 216 },
        { u"BitBtn91", u"AUA Ile", 43, 234 },
        { u"BitBtn92", u"AUG Met", 43, 252 },
        { u"BitBtn93", u"ACU Thr", 123, 198 },
        { u"BitBtn94", u"ACC Thr", 123, 216 },
        { u"BitBtn95", u"ACA Thr", 123, 234 },
        { u"BitBtn96", u"ACG Thr", 123, 252 },
        { u"BitBtn97", u"AAU Asn", 203, 198 },
        { u"BitBtn98", u"AAC Asn", 203, 216 },
        { u"BitBtn99", u"AAA Lys", 203, 234 },
        { u"BitBtn100", u"AAG Lys", 203, 252 },
        { u"BitBtn101", u"AGU Ser", 283, 198 },
        { u"BitBtn102", u"AGC Ser", 283, 216 },
        { u"BitBtn103", u"AGA Arg", 283, 234 },
        { u"BitBtn104", u"AGG Arg", 283, 252 },
        { u"BitBtn105", u"GUU Val", 43, 283 },
        { u"BitBtn106", u"GUC Val", 43, 301 },
        { u"BitBtn107", u"GUA Val", 43, 319 },
        { u"BitBtn108", u"GUG Val", 43, 337 },
        { u"BitBtn109", u"GCU Ala", 123, 283 },
        { u"BitBtn110", u"GCC Ala", 123, 301 },
        { u"BitBtn111", u"GCA Ala", 123, 319 },
        { u"BitBtn112", u"GCG Ala", 123, 337 },
        { u"BitBtn121", u"GAU Asp", 203, 283 },
        { u"BitBtn122", u"GAC Asp", 203, 301 },
        { u"BitBtn123", u"GAA Glu", 203, 319 },
        { u"BitBtn124", u"GAG Glu", 203, 337 },
        { u"BitBtn125", u"GGU Gly", 283, 283 },
        { u"BitBtn126", u"GGC Gly", 283, 301 },
        { u"BitBtn127", u"GGA Gly", 283, 319 },
        { u"BitBtn128", u"GGG Gly", 283, 337 },
    };

    // The first four heads are the second-base letters across the top at y 1, each 24 pixels right
    // of its column's button x (43 to 67, 123 to 147, 203 to 227, 283 to 307). The last four are
    // the first-base letters at x 3, one near each block of four rows. A table that draws these
    // should keep the two groups in this order.
    constexpr CodonTableHead kHeads[] = {
        { u"U", 67, 1 },
        { u"C", 147, 1 },
        { u"A", 227, 1 },
        { u"G", 307, 1 },
        { u"U", 3, 49 },
        { u"C", 3, 137 },
        { u"A", 3, 217 },
        { u"G", 3, 305 },
    };

} // namespace

// The array converts to a span of all 64 entries, with the size taken from the array itself;
// callers index it in the first, second, third base order.
std::span<const CodonButton> codonButtons()
{
    return kButtons;
}

// Eight heads are returned: the four column heads first, then the four row heads.
std::span<const CodonTableHead> codonTableHeads()
{
    return kHeads;
}

} // namespace yarwick::translation
