// The site tables: for each site length, the rows in their fixed order.
// A row names the catalogue entries that switch it on, its site patterns (IUPAC
// codes, expanded at first use) and its labels. Rows, their order and the
// labels follow no rule and are data; only the sites are derived.

#include "core/rflp/sitetables_data.h"

namespace yarwick::rflp::detail {
namespace {
    // Catalogue index 5 alone switches this row on; rowSelected needs just one of a row's indices
    // to be selected.
    constexpr int kEntries0[] = { 5 };
    // Two concrete sites with no IUPAC codes expand to themselves. The row adds two list items,
    // both labelled AciI, which the multi-sequence window suffixes as AciI_CCGC and AciI_GCGG.
    constexpr std::string_view kSites0[] = { "CCGC", "GCGG" };
    constexpr int kEntries1[] = { 14 };
    constexpr std::string_view kSites1[] = { "AGCT" };
    constexpr int kEntries2[] = { 46 };
    // CTAG is also the site of kSites8 and kSites13. With all three rows selected, a CTAG window
    // writes BfaI or MaeI, MaeI or BfaI and RmaI, in list order.
    constexpr std::string_view kSites2[] = { "CTAG" };
    // Four indices share one row; the row's single label is written once per hit, however many of
    // them are selected.
    constexpr int kEntries3[] = { 86, 119, 160, 228 };
    constexpr std::string_view kSites3[] = { "CGCG" };
    constexpr int kEntries4[] = { 92, 128, 133 };
    constexpr std::string_view kSites4[] = { "GCGC" };
    constexpr int kEntries5[] = { 97, 98, 146, 166, 199 };
    // Only the 4-column pass can find GATC at its own column: 5-base windows such as GGATC are
    // compared whole and never equal it.
    constexpr std::string_view kSites5[] = { "GATC" };
    constexpr int kEntries6[] = { 125 };
    constexpr std::string_view kSites6[] = { "GGCC" };
    constexpr int kEntries7[] = { 135, 155 };
    constexpr std::string_view kSites7[] = { "CCGG" };
    constexpr int kEntries8[] = { 142 };
    constexpr std::string_view kSites8[] = { "CTAG" };
    constexpr int kEntries9[] = { 143 };
    constexpr std::string_view kSites9[] = { "ACGT" };
    constexpr int kEntries10[] = { 151 };
    // One site in both orientations, held as concrete strings: the list gets CCTC and then GAGG,
    // both labelled MnlI.
    constexpr std::string_view kSites10[] = { "CCTC", "GAGG" };
    constexpr int kEntries11[] = { 154, 229 };
    constexpr std::string_view kSites11[] = { "TTAA" };
    constexpr int kEntries12[] = { 169 };
    constexpr std::string_view kSites12[] = { "CATG" };
    constexpr int kEntries13[] = { 192 };
    constexpr std::string_view kSites13[] = { "CTAG" };
    constexpr int kEntries14[] = { 193 };
    constexpr std::string_view kSites14[] = { "GTAC" };
    constexpr int kEntries15[] = { 226 };
    constexpr std::string_view kSites15[] = { "TCGA" };
    // Front entry 8 is the one kMultiLabels matches. In the multi-sequence window, the GGTCC label
    // is replaced by that table-5 text, while GGACC keeps its suffixed label.
    constexpr int kEntries16[] = { 8, 34 };
    // W expands to A and then T, giving GGACC and GGTCC in that order.
    constexpr std::string_view kSites16[] = { "GGWCC" };
    // The row label is empty, so these per-site labels are the only ones; both expanded sites are
    // named.
    constexpr SiteLabel kLabels16[] = { { "GGACC", "AflI or AvaII or Bme18I or Eco47I or HgiEI or AsuI or Sau96I" },
        { "GGTCC", "AflI or AvaII or Bme18I or Eco47I or HgiEIor AsuI or Sau96I" } };
    constexpr int kEntries17[] = { 15 };
    // GGATC and GATCC both carry AlwI, in the order listed.
    constexpr std::string_view kSites17[] = { "GGATC", "GATCC" };
    constexpr int kEntries18[] = { 23 };
    // CCWGG gives CCAGG and CCTGG, each labelled from kLabels18.
    constexpr std::string_view kSites18[] = { "CCWGG" };
    // The two sites carry labels of different lengths. With front entry 23, the multi-sequence
    // window replaces both through kMultiLabels.
    constexpr SiteLabel kLabels18[] = { { "CCAGG", "ApyI" }, { "CCTGG", "ApyI or BstNI orBstOI or EcoRII or MvaI" } };
    constexpr int kEntries19[] = { 32, 200 };
    // N runs A, G, C, T, so the list order is GGACC, GGGCC, GGCCC, GGTCC. GGACC and GGTCC are also
    // sites of kSites16, so with both rows selected such a window writes two labels.
    constexpr std::string_view kSites19[] = { "GGNCC" };
    // All four expanded sites are named. With front entry 32, the multi-sequence window replaces
    // all four labels with the kMultiLabels texts.
    constexpr SiteLabel kLabels19[] = { { "GGACC", "AsuI or Sau96I or AflI or AvaII or Bme18I or Eco47I or HgiEI" },
        { "GGGCC", "AsuI or Sau96I" }, { "GGCCC", "AsuI or Sau96I" }, { "GGTCC", "AsuI or Sau96I" } };
    constexpr int kEntries20[] = { 43 };
    // Written out as concrete sites, each with its own label in kLabels20.
    constexpr std::string_view kSites20[] = { "GCAGC", "GCTGC" };
    constexpr SiteLabel kLabels20[] = { { "GCAGC", "BbvI" }, { "GCTGC", "BbvI or Fnu4HI or ItaI" } };
    constexpr int kEntries21[] = { 69 };
    // Index 69 also switches on kSites75's table-6 row, so selecting it adds both a 5-base site
    // and a 6-base site labelled BsmAI.
    constexpr std::string_view kSites21[] = { "GAGAC" };
    constexpr int kEntries22[] = { 85, 115, 159 };
    // Same pattern as kSites18 and inside kSites34's expansion. A CCAGG window with these rows
    // selected writes each of their differing labels.
    constexpr std::string_view kSites22[] = { "CCWGG" };
    constexpr SiteLabel kLabels22[] = { { "CCAGG", "BstNI or BstOI or EcoRII or MvaI or ScrFI" },
        { "CCTGG", "BstNI or BstOI or EcoRII or MvaI or ApyI or ScrFI" } };
    constexpr int kEntries23[] = { 96 };
    // Expands to CTAAG, CTGAG, CTCAG and CTTAG, all labelled DdeI or BstDEI; the multi-sequence
    // window suffixes each, e.g. DdeI or BstDEI_CTGAG.
    constexpr std::string_view kSites23[] = { "CTNAG" };
    constexpr int kEntries24[] = { 120, 137 };
    // Gives GCAGC, GCGGC, GCCGC and GCTGC. With kSites20's row also selected, a GCTGC window
    // writes BbvI or Fnu4HI or ItaI first and Fnu4HI or ItaI or BbvI second, since kSites20's row
    // comes earlier.
    constexpr std::string_view kSites24[] = { "GCNGC" };
    constexpr SiteLabel kLabels24[] = { { "GCAGC", "Fnu4HI or ItaI" }, { "GCGGC", "Fnu4HI or ItaI" },
        { "GCCGC", "Fnu4HI or ItaI" }, { "GCTGC", "Fnu4HI or ItaI or BbvI" } };
    constexpr int kEntries25[] = { 121 };
    constexpr std::string_view kSites25[] = { "GGATG", "CATCC" };
    constexpr int kEntries26[] = { 126 };
    constexpr std::string_view kSites26[] = { "GACGC", "GCGTC" };
    constexpr int kEntries27[] = { 132 };
    // Gives GAATC, GAGTC, GACTC and GATTC. GAGTC and GACTC are also kSites32's sites, so with both
    // rows selected those windows write two labels.
    constexpr std::string_view kSites27[] = { "GANTC" };
    constexpr SiteLabel kLabels27[]
        = { { "GAGTC", "HinfI or PleI" }, { "GAATC", "HinfI" }, { "GACTC", "HinfI" }, { "GATTC", "HinfI" } };
    constexpr int kEntries28[] = { 136 };
    constexpr std::string_view kSites28[] = { "GGTGA", "TCACC" };
    constexpr int kEntries29[] = { 144 };
    constexpr std::string_view kSites29[] = { "GTNAC" };
    constexpr int kEntries30[] = { 147 };
    constexpr std::string_view kSites30[] = { "GAAGA", "TCTTC" };
    constexpr int kEntries31[] = { 163 };
    // S expands C before G, giving CCCGG and then CCGGG; kSites34's CCNGG produces both as well.
    constexpr std::string_view kSites31[] = { "CCSGG" };
    constexpr int kEntries32[] = { 182 };
    constexpr std::string_view kSites32[] = { "GAGTC", "GACTC" };
    constexpr SiteLabel kLabels32[] = { { "GAGTC", "PleI or HinFI" }, { "GACTC", "PleI" } };
    constexpr int kEntries33[] = { 205 };
    constexpr std::string_view kSites33[] = { "GCATC", "GATGC" };
    constexpr int kEntries34[] = { 202 };
    // Expands to CCAGG, CCGGG, CCCGG and CCTGG. The order of the entries in kLabels34 does not
    // matter, because each label is matched by its site text.
    constexpr std::string_view kSites34[] = { "CCNGG" };
    constexpr SiteLabel kLabels34[] = { { "CCAGG", "ScrFI or BssKI or BstNI" }, { "CCTGG", "ScrFI or BssKI or BstNI" },
        { "CCGGG", "ScrFI or BssKI or NciI or BcnI" }, { "CCCGG", "ScrFI or BssKI or NciI or BcnI" } };
    constexpr int kEntries35[] = { 227 };
    // W gives GAATC and GATTC, both also in kSites27's expansion.
    constexpr std::string_view kSites35[] = { "GAWTC" };
    constexpr int kEntries36[] = { 0, 222 };
    // Table 6 starts here: six-base sites, compared by the 6-column window pass.
    constexpr std::string_view kSites36[] = { "AGGCCT" };
    constexpr int kEntries37[] = { 1 };
    constexpr std::string_view kSites37[] = { "GACGTC" };
    constexpr int kEntries38[] = { 2 };
    // M and then K expand to GTAGAC, GTATAC, GTCGAC and GTCTAC, with the leftmost code varying
    // slowest.
    constexpr std::string_view kSites38[] = { "GTMKAC" };
    constexpr int kEntries39[] = { 3, 60, 64, 70, 74, 152 };
    // Six indices share this row. TCCGGA is also kSites103's site under a different label, so both
    // labels are written.
    constexpr std::string_view kSites39[] = { "TCCGGA" };
    constexpr int kEntries40[] = { 4, 29 };
    constexpr std::string_view kSites40[] = { "GGTACC" };
    constexpr int kEntries41[] = { 6, 22 };
    // R and Y give two bases each: AAATTC, AAATTT, GAATTC and GAATTT. GAATTC is also kSites93's
    // site.
    constexpr std::string_view kSites41[] = { "RAATTY" };
    constexpr int kEntries42[] = { 7, 58 };
    // Expands to GACGCC, GACGTC, GGCGCC and GGCGTC. kSites46 has the same pattern under another
    // label, and GACGTC is also kSites37's site.
    constexpr std::string_view kSites42[] = { "GRCGYC" };
    constexpr int kEntries43[] = { 9, 47 };
    constexpr std::string_view kSites43[] = { "CTTAAG" };
    constexpr int kEntries44[] = { 10 };
    constexpr std::string_view kSites44[] = { "ACRYGT" };
    constexpr int kEntries45[] = { 11, 181 };
    constexpr std::string_view kSites45[] = { "ACCGGT" };
    constexpr int kEntries46[] = { 12 };
    constexpr std::string_view kSites46[] = { "GRCGYC" };
    constexpr int kEntries47[] = { 13, 99 };
    constexpr std::string_view kSites47[] = { "TTTAAA" };
    constexpr int kEntries48[] = { 16, 232 };
    // GTGCAC is also the site of kSites51 and kSites130, and it lies inside the expansions of
    // kSites53, kSites66 and kSites118. A window equal to it writes the differing label of every
    // such selected row.
    constexpr std::string_view kSites48[] = { "GTGCAC" };
    constexpr int kEntries49[] = { 19 };
    // TGCGCA is also kSites55's site; the two labels differ, so both are written.
    constexpr std::string_view kSites49[] = { "TGCGCA" };
    constexpr int kEntries50[] = { 20 };
    constexpr std::string_view kSites50[] = { "GGGCCC" };
    constexpr int kEntries51[] = { 21 };
    constexpr std::string_view kSites51[] = { "GTGCAC" };
    constexpr int kEntries52[] = { 25, 26 };
    constexpr std::string_view kSites52[] = { "ATTAAT" };
    constexpr int kEntries53[] = { 31, 127 };
    // W twice: GAGCAC, GAGCTC, GTGCAC and GTGCTC.
    constexpr std::string_view kSites53[] = { "GWGCWC" };
    constexpr int kEntries54[] = { 33 };
    // Y and then R: CCCGAG, CCCGGG, CTCGAG and CTCGGG. CTCGAG is kSites119's site, and CCCGGG is
    // the site of kSites128, kSites137 and kSites138.
    constexpr std::string_view kSites54[] = { "CYCGRG" };
    constexpr int kEntries55[] = { 35, 122, 156 };
    constexpr std::string_view kSites55[] = { "TGCGCA" };
    constexpr int kEntries56[] = { 36 };
    constexpr std::string_view kSites56[] = { "CCTAGG" };
    constexpr int kEntries57[] = { 37, 150, 153 };
    constexpr std::string_view kSites57[] = { "TGGCCA" };
    constexpr int kEntries58[] = { 38 };
    constexpr std::string_view kSites58[] = { "GGATCC" };
    constexpr int kEntries59[] = { 39 };
    // Gives GGCACC, GGCGCC, GGTACC and GGTGCC. GGTACC is also the site of kSites40 and kSites102.
    constexpr std::string_view kSites59[] = { "GGYRCC" };
    constexpr int kEntries60[] = { 40 };
    // Gives GAGCCC, GAGCTC, GGGCCC and GGGCTC.
    constexpr std::string_view kSites60[] = { "GRGCYC" };
    constexpr int kEntries61[] = { 41, 183, 185 };
    constexpr std::string_view kSites61[] = { "CACGTG" };
    constexpr int kEntries62[] = { 42, 53 };
    constexpr std::string_view kSites62[] = { "GTCTTC" };
    constexpr int kEntries63[] = { 45 };
    constexpr std::string_view kSites63[] = { "TGATCA" };
    constexpr int kEntries64[] = { 49 };
    constexpr std::string_view kSites64[] = { "AGATCT" };
    constexpr int kEntries65[] = { 50 };
    constexpr std::string_view kSites65[] = { "CCTAGG" };
    constexpr int kEntries66[] = { 51, 71, 203 };
    // D and H take three bases each, giving nine sites from GAGCAC to GTGCTC; kSites118 expands to
    // the same nine.
    constexpr std::string_view kSites66[] = { "GDGCHC" };
    constexpr int kEntries67[] = { 52, 123 };
    // The two orientations of one site, written as two concrete patterns.
    constexpr std::string_view kSites67[] = { "CTGGAG", "CTCCAG" };
    constexpr int kEntries68[] = { 55 };
    // Index 55 also switches on kSites145's 7-base row. In the multi-sequence window that row is
    // followed by an extra GAGACC labelled BsaI_GAGACC, so this site appears twice there.
    constexpr std::string_view kSites68[] = { "GAGACC" };
    constexpr int kEntries69[] = { 56 };
    // Y and R give CACGTA, CACGTG, TACGTA and TACGTG.
    constexpr std::string_view kSites69[] = { "YACGTR" };
    constexpr int kEntries70[] = { 59 };
    // With explicitOrder set, these sixteen strings enter the list as written. Expanding CCNNGG
    // would order them differently, putting CCGGGG before CCGCGG, and list order sets the order in
    // which hits are written.
    constexpr std::string_view kSites70[] = { "CCAAGG", "CCAGGG", "CCACGG", "CCATGG", "CCGAGG", "CCGCGG", "CCGGGG",
        "CCGTGG", "CCCAGG", "CCCCGG", "CCCGGG", "CCCTGG", "CCTAGG", "CCTCGG", "CCTGGG", "CCTTGG" };
    constexpr int kEntries71[] = { 61, 81 };
    constexpr std::string_view kSites71[] = { "GCGCGC" };
    constexpr int kEntries72[] = { 62 };
    constexpr std::string_view kSites72[] = { "GTGCAG", "CTGCAC" };
    constexpr int kEntries73[] = { 63 };
    // Gives CGACCG, CGATCG, CGGCCG and CGGTCG.
    constexpr std::string_view kSites73[] = { "CGRYCG" };
    constexpr int kEntries74[] = { 65, 215, 224 };
    constexpr std::string_view kSites74[] = { "CGTACG" };
    constexpr int kEntries75[] = { 69 };
    // The trailing N gives GTCTCA, GTCTCG, GTCTCC and GTCTCT; the row shares index 69 and the
    // BsmAI label with kSites21.
    constexpr std::string_view kSites75[] = { "GTCTCN" };
    constexpr int kEntries76[] = { 72, 219 };
    constexpr std::string_view kSites76[] = { "TGTACA" };
    constexpr int kEntries77[] = { 73, 95 };
    constexpr std::string_view kSites77[] = { "ATCGAT" };
    constexpr int kEntries78[] = { 75, 191 };
    constexpr std::string_view kSites78[] = { "TCATGA" };
    constexpr int kEntries79[] = { 76 };
    constexpr std::string_view kSites79[] = { "ACATGT" };
    constexpr int kEntries80[] = { 77 };
    constexpr std::string_view kSites80[] = { "ACCTGC", "GCAGGT" };
    constexpr int kEntries81[] = { 78 };
    // The trailing N gives four sites, ACTGGA, ACTGGG, ACTGGC and ACTGGT.
    constexpr std::string_view kSites81[] = { "ACTGGN" };
    constexpr int kEntries82[] = { 79, 94 };
    // Gives ACCGGC, ACCGGT, GCCGGC and GCCGGT. ACCGGT is also kSites45's site, and GCCGGC is the
    // site of kSites107 and kSites111.
    constexpr std::string_view kSites82[] = { "RCCGGY" };
    constexpr int kEntries83[] = { 82 };
    constexpr std::string_view kSites83[] = { "GTATAC" };
    constexpr int kEntries84[] = { 83, 177, 208 };
    constexpr std::string_view kSites84[] = { "TTCGAA" };
    constexpr int kEntries85[] = { 88, 237 };
    // Gives AGATCC, AGATCT, GGATCC and GGATCT. GGATCC and AGATCT are also the sites of kSites58
    // and kSites64.
    constexpr std::string_view kSites85[] = { "RGATCY" };
    constexpr int kEntries86[] = { 89, 105, 109 };
    constexpr std::string_view kSites86[] = { "CGGCCG" };
    constexpr int kEntries87[] = { 93, 104 };
    // Gives CGGCCA, CGGCCG, TGGCCA and TGGCCG.
    constexpr std::string_view kSites87[] = { "YGGCCR" };
    constexpr int kEntries88[] = { 103 };
    // Gives CCACGG, CCATGG, CCGCGG and CCGTGG.
    constexpr std::string_view kSites88[] = { "CCRYGG" };
    // Index 107 also switches on kSites144's 7-base row, which carries the same EarI label.
    constexpr int kEntries89[] = { 107 };
    constexpr std::string_view kSites89[] = { "GAAGAG" };
    constexpr int kEntries90[] = { 108 };
    constexpr std::string_view kSites90[] = { "GAGCTC" };
    constexpr int kEntries91[] = { 110 };
    constexpr std::string_view kSites91[] = { "AGCGCT" };
    constexpr int kEntries92[] = { 111 };
    constexpr std::string_view kSites92[] = { "CTGAAG", "CTTCAG" };
    constexpr int kEntries93[] = { 114 };
    constexpr std::string_view kSites93[] = { "GAATTC" };
    constexpr int kEntries94[] = { 116 };
    constexpr std::string_view kSites94[] = { "GATATC" };
    constexpr int kEntries95[] = { 118 };
    constexpr std::string_view kSites95[] = { "GAGACG" };
    constexpr int kEntries96[] = { 124 };
    // Gives AGCGCC, AGCGCT, GGCGCC and GGCGCT.
    constexpr std::string_view kSites96[] = { "RGCGCY" };
    constexpr int kEntries97[] = { 129 };
    // Gives GTCAAC, GTCGAC, GTTAAC and GTTGAC. kSites98 expands the same way under a label with
    // its words swapped, so a window equal to any of these writes both labels when both rows are
    // selected.
    constexpr std::string_view kSites97[] = { "GTYRAC" };
    constexpr int kEntries98[] = { 130 };
    constexpr std::string_view kSites98[] = { "GTYRAC" };
    constexpr int kEntries99[] = { 131 };
    constexpr std::string_view kSites99[] = { "AAGCTT" };
    constexpr int kEntries100[] = { 134 };
    constexpr std::string_view kSites100[] = { "GTTAAC" };
    constexpr int kEntries101[] = { 138 };
    constexpr std::string_view kSites101[] = { "GGCGCC" };
    constexpr int kEntries102[] = { 139 };
    constexpr std::string_view kSites102[] = { "GGTACC" };
    constexpr int kEntries103[] = { 140 };
    constexpr std::string_view kSites103[] = { "TCCGGA" };
    constexpr int kEntries104[] = { 141, 196, 221 };
    constexpr std::string_view kSites104[] = { "CCGCGG" };
    constexpr int kEntries105[] = { 148, 158 };
    constexpr std::string_view kSites105[] = { "CAATTG" };
    constexpr int kEntries106[] = { 149 };
    constexpr std::string_view kSites106[] = { "ACGCGT" };
    constexpr int kEntries107[] = { 161 };
    constexpr std::string_view kSites107[] = { "GCCGGC" };
    constexpr int kEntries108[] = { 162 };
    constexpr std::string_view kSites108[] = { "GGCGCC" };
    constexpr int kEntries109[] = { 164 };
    constexpr std::string_view kSites109[] = { "CCATGG" };
    constexpr int kEntries110[] = { 165 };
    constexpr std::string_view kSites110[] = { "CATATG" };
    constexpr int kEntries111[] = { 167 };
    constexpr std::string_view kSites111[] = { "GCCGGC" };
    constexpr int kEntries112[] = { 168 };
    constexpr std::string_view kSites112[] = { "GCTAGC" };
    constexpr int kEntries113[] = { 170 };
    // Two N codes give sixteen sites, from GGAACC to GGTTCC.
    constexpr std::string_view kSites113[] = { "GGNNCC" };
    constexpr int kEntries114[] = { 172 };
    constexpr std::string_view kSites114[] = { "TCGCGA" };
    constexpr int kEntries115[] = { 173 };
    constexpr std::string_view kSites115[] = { "ATGCAT" };
    constexpr int kEntries116[] = { 174 };
    // M and then K: CAGCGG, CAGCTG, CCGCGG and CCGCTG.
    constexpr std::string_view kSites116[] = { "CMGCKG" };
    constexpr int kEntries117[] = { 175 };
    // An explicit order with the first base varying fastest, ACATGC and then GCATGC. The usual
    // expansion of the same set would put ACATGT second.
    constexpr std::string_view kSites117[] = { "ACATGC", "GCATGC", "ACATGT", "GCATGT" };
    constexpr int kEntries118[] = { 176 };
    constexpr std::string_view kSites118[] = { "GDGCHC" };
    constexpr int kEntries119[] = { 179, 236 };
    constexpr std::string_view kSites119[] = { "CTCGAG" };
    constexpr int kEntries120[] = { 187 };
    constexpr std::string_view kSites120[] = { "AACGTT" };
    constexpr int kEntries121[] = { 188 };
    constexpr std::string_view kSites121[] = { "CTGCAG" };
    constexpr int kEntries122[] = { 189 };
    constexpr std::string_view kSites122[] = { "CGATCG" };
    constexpr int kEntries123[] = { 190 };
    constexpr std::string_view kSites123[] = { "CAGCTG" };
    constexpr int kEntries124[] = { 195, 220 };
    constexpr std::string_view kSites124[] = { "GAGCTC" };
    constexpr int kEntries125[] = { 197 };
    constexpr std::string_view kSites125[] = { "GTCGAC" };
    constexpr int kEntries126[] = { 201 };
    constexpr std::string_view kSites126[] = { "AGTACT" };
    constexpr int kEntries127[] = { 206 };
    // Gives CTACAG, CTATAG, CTGCAG and CTGTAG.
    constexpr std::string_view kSites127[] = { "CTRYAG" };
    constexpr int kEntries128[] = { 210 };
    constexpr std::string_view kSites128[] = { "CCCGGG" };
    constexpr int kEntries129[] = { 211 };
    constexpr std::string_view kSites129[] = { "TACGTA" };
    constexpr int kEntries130[] = { 212 };
    constexpr std::string_view kSites130[] = { "GTGCAC" };
    constexpr int kEntries131[] = { 213 };
    constexpr std::string_view kSites131[] = { "ACTAGT" };
    constexpr int kEntries132[] = { 214 };
    constexpr std::string_view kSites132[] = { "GCATGC" };
    constexpr int kEntries133[] = { 218 };
    constexpr std::string_view kSites133[] = { "AATATT" };
    constexpr int kEntries134[] = { 223 };
    // W twice: CCAAGG, CCATGG, CCTAGG and CCTTGG.
    constexpr std::string_view kSites134[] = { "CCWWGG" };
    constexpr int kEntries135[] = { 233 };
    constexpr std::string_view kSites135[] = { "ATTAAT" };
    constexpr int kEntries136[] = { 234 };
    constexpr std::string_view kSites136[] = { "TCTAGA" };
    constexpr int kEntries137[] = { 238 };
    constexpr std::string_view kSites137[] = { "CCCGGG" };
    // This row and kSites137's row both give CCCGGG with the same label and sit next to each other
    // in the list, so windowSearch writes that label once for the pair.
    constexpr int kEntries138[] = { 239 };
    constexpr std::string_view kSites138[] = { "CCCGGG" };
    constexpr int kEntries139[] = { 240 };
    constexpr std::string_view kSites139[] = { "CGGCCG" };
    // Table 7 starts here; any of these three indices switches the row on.
    constexpr int kEntries140[] = { 18, 90, 198 };
    // The middle N gives CCTAAGG, CCTGAGG, CCTCAGG and CCTTAGG; kSites141 repeats the pattern
    // under MstII alone.
    constexpr std::string_view kSites140[] = { "CCTNAGG" };
    constexpr int kEntries141[] = { 157 };
    constexpr std::string_view kSites141[] = { "CCTNAGG" };
    constexpr int kEntries142[] = { 91, 54, 117 };
    constexpr std::string_view kSites142[] = { "GCTNAGC" };
    constexpr int kEntries143[] = { 100, 113 };
    // An explicit order with the middle base varying fastest, then the last base, then the first.
    constexpr std::string_view kSites143[] = { "AGGACCC", "AGGGCCC", "AGGCCCC", "AGGTCCC", "AGGACCT", "AGGGCCT",
        "AGGCCCT", "AGGTCCT", "GGGACCC", "GGGGCCC", "GGGCCCC", "GGGTCCC", "GGGACCT", "GGGGCCT", "GGGCCCT", "GGGTCCT" };
    constexpr int kEntries144[] = { 107 };
    // The trailing N gives four sites, CTCTTCA to CTCTTCT, labelled EarI; index 107 also switches
    // on the table-6 EarI row.
    constexpr std::string_view kSites144[] = { "CTCTTCN" };
    constexpr int kEntries145[] = { 55 };
    // The first entry is kBsaI. The multi-sequence window lists the four suffixed GGTCTCN sites
    // and then appends GAGACC.
    constexpr std::string_view kSites145[] = { "GGTCTCN" };
    constexpr int kEntries146[] = { 68 };
    // The leading N of the second pattern expands too: GAATGCA, GAATGCG, GAATGCC and GAATGCT, then
    // AGCATTC, GGCATTC, CGCATTC and TGCATTC.
    constexpr std::string_view kSites146[] = { "GAATGCN", "NGCATTC" };
    constexpr int kEntries147[] = { 84 };
    // Gives GGTAACC, GGTGACC, GGTCACC and GGTTACC.
    constexpr std::string_view kSites147[] = { "GGTNACC" };
    constexpr int kEntries148[] = { 118 };
    constexpr std::string_view kSites148[] = { "CGTCTCN" };
    constexpr int kEntries149[] = { 186 };
    // Three two-way codes give eight sites, from AGGACCC to GGGTCCT.
    constexpr std::string_view kSites149[] = { "RGGWCCY" };
    constexpr int kEntries150[] = { 194 };
    // W gives CGGACCG and CGGTCCG.
    constexpr std::string_view kSites150[] = { "CGGWCCG" };
    constexpr int kEntries151[] = { 204 };
    // W gives ACCAGGT and ACCTGGT.
    constexpr std::string_view kSites151[] = { "ACCWGGT" };
    constexpr int kEntries152[] = { 24 };
    // Table 8 starts here, the longest sites the window pass reaches (n = 8).
    constexpr std::string_view kSites152[] = { "GGCGCGCC" };
    constexpr int kEntries153[] = { 42, 53 };
    // Eight characters is not more than 8, so both N codes are expanded, giving sixteen 8-base
    // sites instead of one string with gaps.
    constexpr std::string_view kSites153[] = { "GAAGACNN" };
    constexpr int kEntries154[] = { 171 };
    constexpr std::string_view kSites154[] = { "GCGGCCGC" };
    constexpr int kEntries155[] = { 178 };
    constexpr std::string_view kSites155[] = { "TTAATTAA" };
    constexpr int kEntries156[] = { 184 };
    constexpr std::string_view kSites156[] = { "GTTTAAAC" };
    constexpr int kEntries157[] = { 209 };
    // Gives CACCGGCG, CACCGGTG, CGCCGGCG and CGCCGGTG.
    constexpr std::string_view kSites157[] = { "CRCCGGYG" };
    constexpr int kEntries158[] = { 216 };
    constexpr std::string_view kSites158[] = { "GCCCGGGC" };
    constexpr int kEntries159[] = { 217 };
    constexpr std::string_view kSites159[] = { "CCTGCAGG" };
    constexpr int kEntries160[] = { 225 };
    constexpr std::string_view kSites160[] = { "ATTTAAAT" };
    constexpr int kEntries161[] = { 17 };
    // Table 9 starts here. At more than 8 characters, expandSitePattern keeps one string,
    // CAG---CTG, with a gap for each N. The RFLP window skips this table; interruptedSearch's
    // AlwNI entry has the same head, tail and tail position.
    constexpr std::string_view kSites161[] = { "CAGNNNCTG" };
    constexpr int kEntries162[] = { 27, 230 };
    constexpr std::string_view kSites162[] = { "GACNNNGTC" };
    constexpr int kEntries163[] = { 101 };
    constexpr std::string_view kSites163[] = { "CACNNNGTG" };
    constexpr int kEntries164[] = { 28 };
    // This pattern appears in two separate rows, this one and kSites166, matching the two
    // interrupted-site entries that share head GAA and tail TTC at position 8.
    constexpr std::string_view kSites164[] = { "GAANNNNTTC" };
    constexpr int kEntries165[] = { 57, 145 };
    constexpr std::string_view kSites165[] = { "GATNNNNATC" };
    constexpr int kEntries166[] = { 241 };
    constexpr std::string_view kSites166[] = { "GAANNNNTTC" };
    constexpr int kEntries167[] = { 30, 106 };
    constexpr std::string_view kSites167[] = { "GACNNNNNGTC" };
    constexpr int kEntries168[] = { 66, 67 };
    // A two-letter head and tail around seven N, CC-------GG, with the tail at position 10, as in
    // the interrupted table's BsiYI entry.
    constexpr std::string_view kSites168[] = { "CCNNNNNNNGG" };
    constexpr int kEntries169[] = { 180, 231 };
    constexpr std::string_view kSites169[] = { "CCANNNNNTGG" };
    constexpr int kEntries170[] = { 48 };
    constexpr std::string_view kSites170[] = { "GCCNNNNNGGC" };
    constexpr int kEntries171[] = { 112 };
    constexpr std::string_view kSites171[] = { "CCTNNNNNAGG" };
    constexpr int kEntries172[] = { 102 };
    constexpr std::string_view kSites172[] = { "GACNNNNNNGTC" };
    constexpr int kEntries173[] = { 80, 87 };
    constexpr std::string_view kSites173[] = { "CCANNNNNNTGG" };
    constexpr int kEntries174[] = { 44 };
    // Two orientations in one row. The first entry equals kBcgI, so the multi-sequence window does
    // not suffix them even though there are two.
    constexpr std::string_view kSites174[] = { "CGANNNNNNTGC", "GCANNNNNNTCG" };
    constexpr int kEntries175[] = { 207 };
    // Kept as GGCC-----GGCC, 13 columns; in the RFLP window interruptedSearch scans SfiI on its
    // own, with a label shift of 8.
    constexpr std::string_view kSites175[] = { "GGCCNNNNNGGCC" };
    constexpr int kEntries176[] = { 235 };
    // Fifteen characters with nine N, CCA---------TGG, the widest site; interruptedSearch also
    // scans XcmI on its own, with a label shift.
    constexpr std::string_view kSites176[] = { "CCANNNNNNNNNTGG" };

    // Row order within a table sets list order, and so the order in which hits are written;
    // appendSiteTable filters by table, so rows need not be grouped. Every row has at least one
    // entry, which entries.front() in appendSiteTable relies on. Every row with an empty label
    // names each of its expanded sites in siteLabels.
    constexpr SiteRow kRows[] = {
        { 4, kEntries0, kSites0, false, "AciI", {} },
        { 4, kEntries1, kSites1, false, "AluI", {} },
        { 4, kEntries2, kSites2, false, "BfaI or MaeI", {} },
        { 4, kEntries3, kSites3, false, "BstUI or FnuDII or MvnI or ThaI", {} },
        { 4, kEntries4, kSites4, false, "CfoI or AspLEI or HhaI or HinP1I", {} },
        { 4, kEntries5, kSites5, false, "Dpn1(Methylated) or DpnII or MboI or NdeII or Sau3AI", {} },
        { 4, kEntries6, kSites6, false, "HaeIII or BsuRI or PalI", {} },
        { 4, kEntries7, kSites7, false, "HpaII or MspI", {} },
        { 4, kEntries8, kSites8, false, "MaeI or BfaI", {} },
        { 4, kEntries9, kSites9, false, "MaeII", {} },
        { 4, kEntries10, kSites10, false, "MnlI", {} },
        { 4, kEntries11, kSites11, false, "MseI or Tru9I or Tru1I", {} },
        { 4, kEntries12, kSites12, false, "NlaIII", {} },
        { 4, kEntries13, kSites13, false, "RmaI", {} },
        { 4, kEntries14, kSites14, false, "RsaI or AfaI", {} },
        { 4, kEntries15, kSites15, false, "TaqI", {} },
        { 5, kEntries16, kSites16, false, "", kLabels16 },
        { 5, kEntries17, kSites17, false, "AlwI", {} },
        { 5, kEntries18, kSites18, false, "", kLabels18 },
        { 5, kEntries19, kSites19, false, "", kLabels19 },
        { 5, kEntries20, kSites20, false, "", kLabels20 },
        { 5, kEntries21, kSites21, false, "BsmAI", {} },
        { 5, kEntries22, kSites22, false, "", kLabels22 },
        { 5, kEntries23, kSites23, false, "DdeI or BstDEI", {} },
        { 5, kEntries24, kSites24, false, "", kLabels24 },
        { 5, kEntries25, kSites25, false, "FokI", {} },
        { 5, kEntries26, kSites26, false, "HgaI", {} },
        { 5, kEntries27, kSites27, false, "", kLabels27 },
        { 5, kEntries28, kSites28, false, "HphI or AsuHPI", {} },
        { 5, kEntries29, kSites29, false, "MaeIII", {} },
        { 5, kEntries30, kSites30, false, "MboII", {} },
        { 5, kEntries31, kSites31, false, "NciI or BcnI or ScrFI", {} },
        { 5, kEntries32, kSites32, false, "", kLabels32 },
        { 5, kEntries33, kSites33, false, "SfaNI", {} },
        { 5, kEntries34, kSites34, false, "", kLabels34 },
        { 5, kEntries35, kSites35, false, "TfiI", {} },
        { 6, kEntries36, kSites36, false, "AatI or StuI", {} },
        { 6, kEntries37, kSites37, false, "AatII", {} },
        { 6, kEntries38, kSites38, false, "AccI", {} },
        { 6, kEntries39, kSites39, false, "AccIII or BseAI or BsiMI or Bsp13I or BspEI or Kpn2I or MroI", {} },
        { 6, kEntries40, kSites40, false, "Acc65I or Asp718I", {} },
        { 6, kEntries41, kSites41, false, "AcsI or ApoI", {} },
        { 6, kEntries42, kSites42, false, "AcyI or BbiII or BsaHI or HindI or Hsp92I or Msp17I", {} },
        { 6, kEntries43, kSites43, false, "AflII or BfrI or BspTI or MspCI", {} },
        { 6, kEntries44, kSites44, false, "AflIII", {} },
        { 6, kEntries45, kSites45, false, "AgeI or PinAI", {} },
        { 6, kEntries46, kSites46, false, "AhaII", {} },
        { 6, kEntries47, kSites47, false, "AhaIII or DraI", {} },
        { 6, kEntries48, kSites48, false, "Alw44I or VneI", {} },
        { 6, kEntries49, kSites49, false, "AosI", {} },
        { 6, kEntries50, kSites50, false, "ApaI", {} },
        { 6, kEntries51, kSites51, false, "ApaLI or Alw44I or VneI", {} },
        { 6, kEntries52, kSites52, false, "AseI or AsnI", {} },
        { 6, kEntries53, kSites53, false, "AspHI or Alw21I or Bbv12I or HgiAI", {} },
        { 6, kEntries54, kSites54, false, "AvaI or BcoI or BsoBI or Eco88I", {} },
        { 6, kEntries55, kSites55, false, "AviII or FspI or MstI", {} },
        { 6, kEntries56, kSites56, false, "AvrII or BinI", {} },
        { 6, kEntries57, kSites57, false, "BalI or MluNI or MscI", {} },
        { 6, kEntries58, kSites58, false, "BamHI", {} },
        { 6, kEntries59, kSites59, false, "BanI or BshNI or Eco64I", {} },
        { 6, kEntries60, kSites60, false, "BanII or Eco24I or FriOI", {} },
        { 6, kEntries61, kSites61, false, "BbrPI or PmaCI or PmlI", {} },
        { 6, kEntries62, kSites62, false, "BbsI or BpiI or BpuAI", {} },
        { 6, kEntries63, kSites63, false, "BclI or FbaI", {} },
        { 6, kEntries64, kSites64, false, "BglII", {} },
        { 6, kEntries65, kSites65, false, "BinI or AvrII", {} },
        { 6, kEntries66, kSites66, false, "BmyI or SduI or Bsp1286I", {} },
        { 6, kEntries67, kSites67, false, "BpmI or GsuI", {} },
        { 6, kEntries68, kSites68, false, "BsaI", {} },
        { 6, kEntries69, kSites69, false, "BsaAI", {} },
        { 6, kEntries70, kSites70, true, "BsaJI or BseDI", {} },
        { 6, kEntries71, kSites71, false, "BsePI or BssHII or PauI", {} },
        { 6, kEntries72, kSites72, false, "BsgI", {} },
        { 6, kEntries73, kSites73, false, "BsiEI", {} },
        { 6, kEntries74, kSites74, false, "BsiWI or PspLI or SplI or SunI", {} },
        { 6, kEntries75, kSites75, false, "BsmAI", {} },
        { 6, kEntries76, kSites76, false, "Bsp1407I or SspBI", {} },
        { 6, kEntries77, kSites77, false, "BspDI or BspXI or ClaI", {} },
        { 6, kEntries78, kSites78, false, "BspHI or RcaI", {} },
        { 6, kEntries79, kSites79, false, "BspLU11I", {} },
        { 6, kEntries80, kSites80, false, "BspMI", {} },
        { 6, kEntries81, kSites81, false, "BsrI", {} },
        { 6, kEntries82, kSites82, false, "BsrFI or BssAI or Cfr10I", {} },
        { 6, kEntries83, kSites83, false, "Bst1107I", {} },
        { 6, kEntries84, kSites84, false, "BstBI or Bpu14I or CbiI or LspI or NspV or SfuI", {} },
        { 6, kEntries85, kSites85, false, "BstYI or MflI or XhoII", {} },
        { 6, kEntries86, kSites86, false, "BstZI or EagI or EclXI or Eco52I or XmaIII", {} },
        { 6, kEntries87, kSites87, false, "CfrI or EaeI", {} },
        { 6, kEntries88, kSites88, false, "DsaI", {} },
        { 6, kEntries89, kSites89, false, "EarI", {} },
        { 6, kEntries90, kSites90, false, "Ecl136II", {} },
        { 6, kEntries91, kSites91, false, "Eco47III or AfeI", {} },
        { 6, kEntries92, kSites92, false, "Eco57I", {} },
        { 6, kEntries93, kSites93, false, "EcoRI", {} },
        { 6, kEntries94, kSites94, false, "EcoRV", {} },
        { 6, kEntries95, kSites95, false, "Esp3I or BsmBI", {} },
        { 6, kEntries96, kSites96, false, "HaeII", {} },
        { 6, kEntries97, kSites97, false, "HincII or HindII", {} },
        { 6, kEntries98, kSites98, false, "HindII or HincII", {} },
        { 6, kEntries99, kSites99, false, "HindIII", {} },
        { 6, kEntries100, kSites100, false, "HpaI", {} },
        { 6, kEntries101, kSites101, false, "KasI", {} },
        { 6, kEntries102, kSites102, false, "KpnI", {} },
        { 6, kEntries103, kSites103, false, "Kpn2I", {} },
        { 6, kEntries104, kSites104, false, "KspI or SacII or SstII", {} },
        { 6, kEntries105, kSites105, false, "MfeI or MunI", {} },
        { 6, kEntries106, kSites106, false, "MluI", {} },
        { 6, kEntries107, kSites107, false, "NaeI", {} },
        { 6, kEntries108, kSites108, false, "NarI", {} },
        { 6, kEntries109, kSites109, false, "NcoI or Bsp19I", {} },
        { 6, kEntries110, kSites110, false, "NdeI", {} },
        { 6, kEntries111, kSites111, false, "NgoMI", {} },
        { 6, kEntries112, kSites112, false, "NheI", {} },
        { 6, kEntries113, kSites113, false, "NlaIV", {} },
        { 6, kEntries114, kSites114, false, "NruI", {} },
        { 6, kEntries115, kSites115, false, "NsiI or Zsp2I", {} },
        { 6, kEntries116, kSites116, false, "NspBII", {} },
        { 6, kEntries117, kSites117, true, "NspI", {} },
        { 6, kEntries118, kSites118, false, "NspII", {} },
        { 6, kEntries119, kSites119, false, "XhoI or PaeR7I", {} },
        { 6, kEntries120, kSites120, false, "Psp1406I", {} },
        { 6, kEntries121, kSites121, false, "PstI", {} },
        { 6, kEntries122, kSites122, false, "PvuI or BspCI", {} },
        { 6, kEntries123, kSites123, false, "PvuII", {} },
        { 6, kEntries124, kSites124, false, "SacI or SstI", {} },
        { 6, kEntries125, kSites125, false, "SalI", {} },
        { 6, kEntries126, kSites126, false, "ScaI", {} },
        { 6, kEntries127, kSites127, false, "SfcI or BstSFI", {} },
        { 6, kEntries128, kSites128, false, "SmaI", {} },
        { 6, kEntries129, kSites129, false, "SnaBI", {} },
        { 6, kEntries130, kSites130, false, "SnoI", {} },
        { 6, kEntries131, kSites131, false, "SpeI", {} },
        { 6, kEntries132, kSites132, false, "SphI", {} },
        { 6, kEntries133, kSites133, false, "SspI", {} },
        { 6, kEntries134, kSites134, false, "StyI", {} },
        { 6, kEntries135, kSites135, false, "VspI", {} },
        { 6, kEntries136, kSites136, false, "XbaI", {} },
        { 6, kEntries137, kSites137, false, "XmaCI or XmaI", {} },
        { 6, kEntries138, kSites138, false, "XmaCI or XmaI", {} },
        { 6, kEntries139, kSites139, false, "XmaIII", {} },
        { 7, kEntries140, kSites140, false,
            "AocI or SauI or MstII or Bsu36I or AocI or AxyI or Bse21I or CvnI or Eco81I", {} },
        { 7, kEntries141, kSites141, false, "MstII", {} },
        { 7, kEntries142, kSites142, false, "CelII or BlpI or Bpu1102I or EspI", {} },
        { 7, kEntries143, kSites143, true, "DraII or EcoO109I", {} },
        { 7, kEntries144, kSites144, false, "EarI", {} },
        { 7, kEntries145, kSites145, false, "BsaI", {} },
        { 7, kEntries146, kSites146, false, "BsmI", {} },
        { 7, kEntries147, kSites147, false, "BstEII or BstPI or Eco91I or PspEI", {} },
        { 7, kEntries148, kSites148, false, "Esp3I or BsmBI", {} },
        { 7, kEntries149, kSites149, false, "PpuMI", {} },
        { 7, kEntries150, kSites150, false, "RsrII or CpoI or CspI", {} },
        { 7, kEntries151, kSites151, false, "SexAI", {} },
        { 8, kEntries152, kSites152, false, "AscI", {} },
        { 8, kEntries153, kSites153, false, "BbsI or BpiI or BpuAI", {} },
        { 8, kEntries154, kSites154, false, "NotI", {} },
        { 8, kEntries155, kSites155, false, "PacI", {} },
        { 8, kEntries156, kSites156, false, "PmeI", {} },
        { 8, kEntries157, kSites157, false, "SgrAI", {} },
        { 8, kEntries158, kSites158, false, "SrfI", {} },
        { 8, kEntries159, kSites159, false, "Sse8387I", {} },
        { 8, kEntries160, kSites160, false, "SwaI", {} },
        { 9, kEntries161, kSites161, false, "AlwNI", {} },
        { 9, kEntries162, kSites162, false, "AspI or Tth111I", {} },
        { 9, kEntries163, kSites163, false, "DraIII", {} },
        { 9, kEntries164, kSites164, false, "Asp700", {} },
        { 9, kEntries165, kSites165, false, "BsaBI or MamI", {} },
        { 9, kEntries166, kSites166, false, "XmnI", {} },
        { 9, kEntries167, kSites167, false, "AspEI or Eam1105I", {} },
        { 9, kEntries168, kSites168, false, "BsiYI or BslI", {} },
        { 9, kEntries169, kSites169, false, "PflMI or Van91I", {} },
        { 9, kEntries170, kSites170, false, "BglI", {} },
        { 9, kEntries171, kSites171, false, "EcoNI", {} },
        { 9, kEntries172, kSites172, false, "DrdII", {} },
        { 9, kEntries173, kSites173, false, "BssGI or BstXI", {} },
        { 9, kEntries174, kSites174, false, "BcgI", {} },
        { 9, kEntries175, kSites175, false, "SfiI", {} },
        { 9, kEntries176, kSites176, false, "XcmI", {} },
    };

} // namespace

std::span<const SiteRow> siteRows()
{
    // A view of the static array; expandedRows keeps pointers into it for the rest of the program.
    return kRows;
}

} // namespace yarwick::rflp::detail
