/*
 * Puts files into the server's content folder and asks for them back as sheets, web pages and
 * news. The path test goes through a raw socket, while the others use the fixture's client.
 * Together they pin down how stored files are rewritten on their way out, and that a request
 * cannot reach beyond the part of the folder it belongs to.
 */
#include "Server/RawSocket.h"
#include "Server/ServerFixture.h"

namespace olvex::test {
namespace {

using Content = ServerFixture;

TEST_F(Content, ASheetComesWithEveryCellQuoted) {
  // Packs several oddities into one sheet: a byte order mark, mixed line ends, a blank line, a
  // quoted comma, a stray quote and a short row. The blank line vanishes, and the row "2" is
  // filled up with an empty third cell to match the header.
  server.PutContent("sheets/info/Songs.csv", "\xEF\xBB\xBFid,name,note\r\n\n1,,\"a,\"\"b\"\"\"\n2,12\" single");
  EXPECT_EQ(Get("/spreadsheets/d/info/gviz/tq?tqx=out:csv&sheet=Songs").body,
            "\"id\",\"name\",\"note\"\n\"1\",\"\",\"a,\"\"b\"\"\"\n\"2\",\"12\"\" single\",\"\"\n");
  EXPECT_EQ(Get("/spreadsheets/d/game/gviz/tq?tqx=out:csv&sheet=Songs").status, 404);
}

TEST_F(Content, NoRequestLeavesItsPartOfTheFolder) {
  server.PutContent("blobs/web/index.html", "page");
  server.PutContent("sheets/info/Songs.csv", "id");
  server.PutContent("secret.csv", "secret");
  const auto folder = server.DatabaseFile().parent_path() / "content";
  // The link itself lies inside the served folder but points at the database, so checking the
  // path's text alone would let it through.
  create_symlink(server.DatabaseFile(), folder / "blobs/web/link");
  // Shows that the folder is being served, so the 404s below are not simply due to missing
  // content.
  EXPECT_EQ(Get("/web/index.html").body, "page");

  const std::string targets[] = {"/../secret.csv",
                                 "/web/%2e%2e/%2e%2e/secret.csv",
                                 "/web/link",
                                 "/web",
                                 "/web/index.html%00",
                                 "/" + (folder / "secret.csv").string(),
                                 "/spreadsheets/d/../gviz/tq?sheet=secret",
                                 "/spreadsheets/d/info/gviz/tq?sheet=..%2F..%2Fsecret",
                                 "/" + std::string(5000, 'x')};
  for (const std::string& target : targets) {
    // A raw socket sends each target byte for byte, where an HTTP client might tidy up the dots
    // first. "Connection: close" lets ReadAll come to an end.
    const RawSocket socket(server.Url());
    socket.Send("GET " + target + " HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(socket.ReadAll(), testing::StartsWith("HTTP/1.1 404")) << target;
  }
}

TEST_F(Content, NewsComeNewestFirstPastABrokenItem) {
  // Written in the order 2, 3, 1, so that neither this order nor its reverse is newest first.
  for (const std::string day : {"2", "3", "1"}) {
    server.PutContent("news/n" + day + ".json", Json{{"Title", day},
                                                     {"Timestamp", "2026-01-0" + day + "T00:00:00Z"},
                                                     {"Body", {{"Linked", "{server}/web/a.html"}}}}
                                                    .dump());
  }
  server.PutContent("news/broken.json", "{");
  const Json news = Call("GetTitleNews", {{"Count", 2}}, Register("mio"))["News"];
  ASSERT_EQ(news.size(), 2);
  EXPECT_EQ(news[0]["NewsId"], "n3");
  EXPECT_EQ(news[1]["Title"], "2");
  // The body is an object in the file but arrives as JSON text, with "{server}" replaced by the
  // server's address.
  EXPECT_EQ(news[0]["Body"], Json({{"Linked", server.Url() + "/web/a.html"}}).dump());
}

}  // namespace
}  // namespace olvex::test
