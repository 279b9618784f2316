/*
 * Tests the server as a process and as an HTTP endpoint: malformed requests, TLS, refused options,
 * signals and the loss of its parent. Some tests talk through the fixture's client, others through
 * raw sockets that can send broken bytes or just stay open. For failures of the disk, a shell
 * script takes the server's place and prints the lines that LocalServer reads, so each fault can
 * be produced at will.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <list>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "Platform/Core/Handle.h"
#include "Platform/Device/Files.h"
#include "Server/RawSocket.h"
#include "Server/ServerFixture.h"

namespace olvex::test {
namespace {

using HttpServer = ServerFixture;

/// Writes a self-signed certificate for "localhost" and its key into one file.
void WriteCertificate(const std::filesystem::path& path) {
  const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  const Handle<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject being the same name makes the certificate self-signed, so a client can
  // trust it by taking this very file as its authority.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago, so that a slightly different clock does not make it not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the fields set above. Ed25519 takes no
  // separate digest, hence the null.
  X509_sign(certificate.get(), key.get(), nullptr);
  const Handle<BIO, BIO_free> file(BIO_new_file(path.c_str(), "w"));
  PEM_write_bio_X509(file.get(), certificate.get());
  PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

TEST_F(HttpServer, BadInputGetsAnErrorAndDisturbsNobody) {
  const Player mio = Register("mio");
  // A hundred connections stop in the middle of a header and stay open for the whole test, so each
  // request below is answered while they wait.
  std::list<RawSocket> idlers;
  for (int i = 0; i < 100; ++i)
    idlers.emplace_back(server.Url()).Send("POST /Client/GetUserData HTTP/1.1\r\nContent-Le");

  // A parser that recurses once per bracket could run out of stack at this depth. The text stays
  // well below the 3 MiB body further down, so it is refused for its form, not its size.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // The large statistic is 2^64 - 1, which fits an unsigned 64-bit number but not a signed one. It
  // has to be refused rather than wrap around to -1.
  const std::tuple<const char*, std::string, int> cases[] = {
      {"UpdateUserData", "{\"Data\":", 400},
      {"UpdateUserData", "[]", 400},
      {"UpdateUserData", "{\"Data\":{\"k\":\"\xFF\"}}", 400},
      {"UpdateUserData", R"({"Data":{"k":)" + deep + "}}", 400},
      {"UpdateUserData", std::string(3 << 20, ' '), 413},
      {"GetUserData", R"({"Keys":[1]})", 400},
      {"UpdatePlayerStatistics", R"({"Statistics":[7]})", 400},
      {"UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"s","Value":18446744073709551615}]})", 400},
      {"GetLeaderboard", R"({"StatisticName":"s","StartPosition":-1})", 400},
      {"GetLeaderboard", R"({"StatisticName":"s","MaxResultsCount":101})", 400},
      {"DropTables", "{}", 404},
  };
  for (const auto& [operation, body, status] : cases) {
    const HttpResponse response = Post(std::string("/Client/") + operation, body, mio.ticket);
    ASSERT_EQ(response.status, status) << body.substr(0, 80) << response.error;
    EXPECT_EQ(Json::parse(response.body)["errorCode"], 1000);
  }

  const RawSocket noise(server.Url());
  // The blank line ends the header, so the server can answer at once instead of waiting for more.
  noise.Send("\x16\x03\x01 not HTTP\r\n\r\n");
  EXPECT_THAT(noise.ReadAll(), testing::StartsWith("HTTP/1.1 400"));
  EXPECT_EQ(ErrorOf("GetUserData", kNothing, mio), 0);
}

TEST_F(HttpServer, TlsIsServedAndTheClientChecksTheCertificate) {
  const TempFolder folder;
  WriteCertificate(folder / "tls.pem");
  const TestServer secure({}, {"--cert", folder / "tls.pem", "--key", folder / "tls.pem"});
  // Swaps the host but keeps the port, from the last colon of the URL on, so the same server is
  // reached under different names.
  const auto reaches = [&](const std::string& host) {
    return loop.Run(HttpClient::Get("https://" + host + secure.Url().substr(secure.Url().rfind(':')) + "/status")).Ok();
  };
  EXPECT_FALSE(reaches("localhost")) << "an unknown authority";
  settings.caFile = folder / "tls.pem";
  EXPECT_TRUE(reaches("localhost"));
  // The authority is known by now, so what fails here is the name: the certificate speaks for
  // "localhost" alone.
  EXPECT_FALSE(reaches("127.0.0.1")) << "another name";
}

TEST(ServerProcess, RefusesToServeAccountsInTheClearBeyondLoopback) {
  // Listens on all interfaces without a certificate; the server gives up, which the constructor
  // reports by throwing.
  EXPECT_THROW(TestServer({}, {"--listen", "0.0.0.0:0"}), std::runtime_error);
}

TEST(ServerProcess, SigtermEndsItCleanlyPastAnOpenConnection) {
  const TestServer server;
  const RawSocket idler(server.Url());
  kill(server.ProcessId(), SIGTERM);
  siginfo_t ending{};
  // WNOWAIT leaves the ended process to be collected by its owner, the TestServer, when that is
  // destroyed.
  waitid(P_PID, server.ProcessId(), &ending, WEXITED | WNOWAIT);
  EXPECT_EQ(ending.si_code, CLD_EXITED);
  EXPECT_EQ(ending.si_status, 0);
}

/// A stand-in for the server, which runs `says`, a shell command, and waits for its input to end.
LocalServer::Options Impostor(const TempFolder& folder, std::string_view says) {
  const auto program = folder / "impostor";
  // Overwrites the same path on each call, so a later call changes what an existing LocalServer
  // starts next. With exec, cat takes the shell's place and lives until its input is closed.
  std::ofstream(program) << "#!/bin/sh\n" << says << "\nexec cat >/dev/null\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  return {.content = folder.Path(), .database = folder / "server/olvex.db", .program = program};
}

TEST(ServerProcess, ADiskThatRefusesItsDatabaseIsTheDataFoldersFault) {
  const TempFolder folder;
  {
    LocalServer server(
        Impostor(folder, R"(printf '{"http":"http://127.0.0.1:9","rooms":"127.0.0.1:9"}\n{"fault":"full"}\n')"));
    auto fault = Files::WriteFault::None;
    // The fault arrives on a line of its own after the start, so it is polled for, with a deadline
    // in case it never comes.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         fault == Files::WriteFault::None && std::chrono::steady_clock::now() < deadline;) {
      server.Poll();
      fault = Files::TakeWriteFault();
    }
    EXPECT_EQ(fault, Files::WriteFault::Full);
    EXPECT_EQ(Files::TakeWriteFault(), Files::WriteFault::None) << "told once";
  }
  {
    // One that cannot start for it is still a server that answers, with a refusal.
    const LocalServer server(Impostor(folder, R"(printf '{"fault":"read-only"}\n')"));
    // There is an address although nothing started, and connecting to it fails.
    EXPECT_THROW(RawSocket{server.Url()}, std::runtime_error);
    EXPECT_EQ(Files::TakeWriteFault(), Files::WriteFault::ReadOnly);
    // Starts the same script again, which reports the fault again; the one taken above was already
    // cleared.
    LocalServer::Revive();
    EXPECT_EQ(Files::TakeWriteFault(), Files::WriteFault::ReadOnly) << "for as long as it cannot start";

    // Once the folder is mended it starts where the game was told it is.
    const std::string url = server.Url();
    // Drops arguments until "--listen" is first, then prints the one after it as its address. The
    // URL can therefore match only if the restart asks for the address given out before.
    Impostor(folder, R"(while [ "$1" != --listen ]; do shift; done; printf '{"http":"http://%s"}\n' "$2")");
    LocalServer::Revive();
    EXPECT_EQ(server.Url(), url);
    EXPECT_EQ(Files::TakeWriteFault(), Files::WriteFault::None);
  }
  // A line that is neither an address nor a fault makes the constructor throw.
  EXPECT_THROW(LocalServer(Impostor(folder, "echo Cannot open the database")), std::runtime_error);
}

TEST(ServerProcess, EndsWithAParentThatIsKilled) {
  const TempFolder folder;
  // Makes this process the new parent of orphaned descendants, so that the wait below can collect
  // the server once the forked process is dead.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t game = fork();
  if (game == 0) {
    const LocalServer server({.content = folder.Path(), .database = folder / "olvex.db"});
    // No destructor runs after this signal, so nothing stops the server on purpose; it has to
    // notice by itself.
    raise(SIGKILL);
  }
  int status = -1;
  waitpid(game, &status, 0);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
  // The forked process was collected above, so this waits for the server to end. A status of 0
  // means that it exited by itself and was not killed.
  EXPECT_GT(wait(&status), 0) << "the orphaned server";
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace olvex::test
