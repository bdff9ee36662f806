/*
 * Checks that pageUrl builds each page's address by appending that page's fixed path, query and
 * fragment to the host it is configured with. A page whose host is empty gives an empty URL. The
 * shipped configuration, used when no Hosts is passed, must use https.
 */
#include "core/app/weblinks.h"

#include <gtest/gtest.h>

using namespace yarwick::weblinks;

TEST(WebLinks, DatabasePagesAreTheHostFollowedByTheFixedPath)
{
    // Only the first and the third hosts are set; the other four are empty strings.
    const Hosts config { QStringLiteral("https://db.example.org"), QString(), QStringLiteral("https://inst.example"),
        QString(), QString(), QString() };
    struct Case {
        Page page;
        const char *url;
    };
    const Case cases[] = {
        { Page::GenBank, "https://db.example.org/sites/entrez?db=nucleotide" },
        { Page::EntrezPubMed, "https://db.example.org/Entrez/" },
        { Page::Blast, "https://db.example.org/BLAST/" },
        { Page::BankIt, "https://db.example.org/BankIt/" },
        { Page::GeneticCodes, "https://db.example.org/Taxonomy/Utils/wprintgc.cgi?mode=c#SG11" },
        { Page::Institution, "https://inst.example/" },
    };
    // Each expected string is the host with the path appended directly; the Institution page gets
    // only "/".
    for (const Case &c : cases)
        EXPECT_EQ(pageUrl(c.page, config).toString(), QString::fromLatin1(c.url));
    // Not configured: nothing to open.
    EXPECT_TRUE(pageUrl(Page::Maker, config).isEmpty());
    // The shipped configuration reaches the database over TLS.
    EXPECT_EQ(pageUrl(Page::Blast).scheme(), QStringLiteral("https"));
}
