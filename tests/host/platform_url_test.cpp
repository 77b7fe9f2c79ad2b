#include <platform/Url.h>

#include <gtest/gtest.h>

namespace {

struct UrlRow {
    const char* why;
    const wchar_t* url;
    DWORD service;
    const wchar_t* server;
    const wchar_t* object;
    WORD port;
};

const CString kTooLong = L"http://host/" + CString(L'a', 5000);

const UrlRow kRows[] = {
    {"path and query", L"http://host.example/a/b.dwg?x=1#top", AFX_INET_SERVICE_HTTP, L"host.example",
     L"/a/b.dwg?x=1#top", 80},
    {"port", L"https://host:8443/a", AFX_INET_SERVICE_HTTPS, L"host", L"/a", 8443},
    {"escaped path stays escaped", L"ftp://host/a%20b%2Fc", AFX_INET_SERVICE_FTP, L"host", L"/a%20b%2Fc", 21},
    {"escaped sign in the user info does not move the host", L"ftp://user:p%40ss@host:2121/d", AFX_INET_SERVICE_FTP,
     L"host", L"/d", 2121},
    {"scheme in capitals", L"HTTP://Host/A", AFX_INET_SERVICE_HTTP, L"Host", L"/A", 80},
    {"no path", L"http://host", AFX_INET_SERVICE_HTTP, L"host", L"", 80},
    {"blanks around it", L"  http://host/a ", AFX_INET_SERVICE_HTTP, L"host", L"/a", 80},
    {"unknown scheme", L"webdrive://host/a", AFX_INET_SERVICE_UNK, L"host", L"/a", 0},
    {"mail address", L"mailto:user@host", AFX_INET_SERVICE_MAILTO, L"", L"user@host", 0},
    // Refused: what was there before stays.
    {"null", nullptr, 77, L"before", L"before", 77},
    {"blanks", L"   ", 77, L"before", L"before", 77},
    {"file name", L"plan.dwg", 77, L"before", L"before", 77},
    {"web without server", L"http:///a", 77, L"before", L"before", 77},
    {"nothing behind the scheme", L"ftp://", 77, L"before", L"before", 77},
    {"no scheme", L"://host/a", 77, L"before", L"before", 77},
    {"too long", kTooLong, 77, L"before", L"before", 77},
};

TEST(ParseUrl, GivesThePartsAsWrittenAndLeavesTheResultsForWhatIsNoUrl) {
    for (const UrlRow& row : kRows) {
        DWORD service = 77;
        CString server(L"before");
        CString object(L"before");
        WORD port = 77;
        EXPECT_EQ(AfxParseURL(row.url, service, server, object, port) != FALSE, row.port != 77) << row.why;
        EXPECT_EQ(service, row.service) << row.why;
        EXPECT_STREQ(server, row.server) << row.why;
        EXPECT_STREQ(object, row.object) << row.why;
        EXPECT_EQ(port, row.port) << row.why;
    }
}

}  // namespace
