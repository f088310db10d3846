// The high-score panel and the nickname box, through libcurl, against a real server on loopback.

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <future>
#include <mutex>
#include <thread>

#include "frontend/progress/save_file.h"
#include "frontend/web/highscore.h"
#include "frontend/web/textbox.h"
#include "runtime/core/time.h"
#include "runtime/platform/curl_http.h"
#include "support/eventually.h"
#include "support/scratch_folder.h"
#include "support/screen.h"

namespace grimbolt {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* loopback = "127.0.0.1";

/// A certificate for the loopback address, with the right dates, that nobody but itself signed.
class SelfSigned {
 public:
  SelfSigned() {
    // Counted in seconds, as `X509_gmtime_adj` takes its offsets from now. The certificate holds
    // from a day ago until a day ahead.
    constexpr long day = 24L * 60 * 60;
    X509_NAME* const name = X509_get_subject_name(certificate_.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(loopback), -1, -1, 0);
    // The issuer is the subject itself, so a client accepts the certificate if it was handed this
    // very one to trust.
    X509_set_issuer_name(certificate_.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate_.get()), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate_.get()), day);
    X509_set_pubkey(certificate_.get(), key_.get());
    // Signing comes last, because the signature covers the names, dates and key set above. A
    // change after it would make the signature wrong.
    X509_sign(certificate_.get(), key_.get(), EVP_sha256());
  }

  std::unique_ptr<httplib::Server> server() const {
    return std::make_unique<httplib::SSLServer>(certificate_.get(), key_.get());
  }

  /// As a bundle of certificates holds it.
  std::string pem() const {
    const std::unique_ptr<BIO, void (*)(BIO*)> text(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(text.get(), certificate_.get());
    char* bytes = nullptr;
    // `bytes` points into the BIO's own buffer, which is not ended by a zero. The string is
    // therefore built with the size, and copies the text before the BIO is freed.
    const long size = BIO_get_mem_data(text.get(), &bytes);
    return {bytes, static_cast<std::size_t>(size)};
  }

 private:
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, void (*)(X509*)> certificate_{X509_new(), X509_free};
};

/// Gives every post the reply that it was last told to, and keeps what was posted.
class LoopbackServer {
 public:
  struct Reply {
    std::string text;
    int status = 200;
    bool held = false;  ///< Until `release()`, or for as long as the server runs.
  };

  // `certificate` is declared ahead of `server_`, so it is ready when the initialiser asks it for
  // a TLS server. Any scheme but "https" gives a plain one.
  explicit LoopbackServer(const std::string& scheme = "https")
      : server_(scheme == "https" ? certificate.server() : std::make_unique<httplib::Server>()) {
    server_->Post(".*", [this](const auto& request, auto& response) { serve(request, response); });
    // Binding here and listening later in the thread makes the port known before the constructor
    // returns. The system picks a free one, so several servers can run side by side.
    address = scheme + "://" + loopback + ":" + std::to_string(server_->bind_to_any_port(loopback));
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    if (!eventually([this] { return server_->is_running(); }))
      throw std::runtime_error("no server");
  }
  ~LoopbackServer() {
    // A handler may still be waiting in `serve()`, and the server could not finish with it there.
    // `listener_` is the last member, so it is joined before `server_` is destroyed.
    release();
    server_->stop();
  }

  void reply_with(const Reply& reply) {
    const std::scoped_lock lock(mutex_);
    reply_ = reply;
  }
  /// Lets the held replies go, and every later one at once.
  void release() {
    // A promise throws if it is set twice, and both a test and the destructor may call this.
    std::call_once(released_, [this] { releasing_.set_value(); });
  }
  std::vector<std::string> posts() {
    const std::scoped_lock lock(mutex_);
    return posts_;
  }

  const SelfSigned certificate;
  std::string address;

 private:
  void serve(const httplib::Request& request, httplib::Response& response) {
    // One lock covers noting the post and reading the reply, so a `reply_with()` from the test's
    // thread falls wholly before or wholly after them.
    std::unique_lock lock(mutex_);
    posts_.push_back(request.path + " " + request.body);
    response.status = reply_.status;
    response.set_content(reply_.text, "text/plain");
    if (!reply_.held) return;
    // Without this, a held reply would keep the mutex, and `posts()` and `reply_with()` would
    // block until the release.
    lock.unlock();
    release_.wait();
  }

  std::mutex mutex_;
  Reply reply_;
  std::vector<std::string> posts_;
  std::once_flag released_;
  std::promise<void> releasing_;
  // Shared, so that several handlers can wait on it, and made from `releasing_`, which must stay
  // declared above it. Once the promise is set, later waits return at once.
  std::shared_future<void> release_ = releasing_.get_future();
  std::unique_ptr<httplib::Server> server_;
  std::jthread listener_;
};

/// Waits, in real time, for the next request to end. Nothing if none does.
std::vector<Notice> await_reply(Http& http, NoticeQueue& notices) {
  std::vector<Notice> arrived;
  eventually([&] {
    http.poll();
    arrived = notices.take_all();
    return !arrived.empty();
  });
  // Empty if time ran out. Callers that take `.at(0)` then get an exception instead of reading
  // past the end.
  return arrived;
}

// The order of the members matters: the server makes its certificate, `trusted` writes that to a
// file, and `http` is then told to trust the file. `settings` is a copy, so the changes in the
// constructor stay out of the shared content.
struct WebScores : testing::Test {
  WebScores() {
    settings.score_server = server.address;
    settings.score_check_number = 1234;
  }

  // Neither polls the client nor takes notices from the queue, so a reply cannot reach the scene
  // during these steps.
  void step(int count) {
    for (int done = 0; done < count; ++done) scene.step({}, {});
  }
  /// Steps as the game does, handing on whatever has come in the meantime.
  void step_online(int count) {
    for (int done = 0; done < count; ++done) {
      http.poll();
      scene.step({}, device.notices.take_all());
      // The server answers in real time, which steps alone would not let pass.
      std::this_thread::sleep_for(1ms);
    }
  }
  // Waits first and then runs a single step, which callers must count when they measure time in
  // steps.
  void take_reply() { scene.step({}, await_reply(http, device.notices)); }
  bool shows(std::string_view words) const { return Screen(scene).shows(words); }

  ScratchFolder folder;
  LoopbackServer server;
  const std::string trusted = folder.write("trusted.pem", server.certificate.pem());
  Settings settings = content().settings;
  OfflineServices device;
  CurlHttp http{device.notices, {.certificates = trusted}};
  GameState game{.texts = content().texts,
                 .settings = settings,
                 .services = {device.adverts, device.achievements, http, device.text_input,
                              device.calendar, device.storage, device.notices}};
  SilentAudio audio;
  Random random{1};
  Scene scene{"scores", {content().sprites, content().kinds, audio, random, game}};
};

TEST_F(WebScores, ANicknameIsTypedSavedSentAndFoundInTheTable) {
  const Entity& box = scene.spawn<Textbox>({200, 600});
  EXPECT_TRUE(shows("Enter Nickname"));
  scene.step(Input::tap(box.position), {});
  EXPECT_THAT(device.text_input.prompts, ElementsAre(TextPrompt{"NickName", "OK", "Cancel"}));

  // Entering the text does not save it yet. The file appears after the release of Enter in the
  // next step.
  scene.step({}, {{TextEntered{"Ça>ğ?"}}});
  EXPECT_FALSE(device.storage.exists(save_file_name));
  scene.step({.released_keys = {Key::enter}}, {});
  EXPECT_THAT(*device.storage.read(save_file_name), testing::HasSubstr("NickName=Ça>ğ?"));

  server.reply_with({"1-QWRh-900|2-w4dhPsSfPw==-800|"});
  send_score(http, settings, game.globals.name, 800);
  // Uses up the reply to the sent score, so that the next one awaited is the panel's.
  take_reply();
  scene.spawn<Highscore>({});
  EXPECT_TRUE(shows("Highscores Loading.."));
  take_reply();
  step(100);

  EXPECT_THAT(
      server.posts(),
      ElementsAre("/OnlineHighscores/addscore.php name=w4dhPsSfPw%3D%3D&score=800&hash=1234",
                  "/OnlineHighscores/display.php name=w4dhPsSfPw%3D%3D&no_lines=10&hash=1234"));
  EXPECT_EQ(Screen(scene).colour_of("Ada"), (Colour{168, 206, 255}));
  EXPECT_EQ(Screen(scene).colour_of("800"), (Colour{255, 232, 168}));

  scene.step(Input::tap(scene.spawn<HighscoreClose>({900, 150}).position), {});
  EXPECT_FALSE(shows("Ada"));
}

TEST_F(WebScores, ThePanelAsksAgainASecondAfterEachFailureUntilItHasATable) {
  const std::string table = "1-QWRh-900|";
  // An empty body counts as a failure, though its status is 200.
  server.reply_with({""});
  scene.spawn<Highscore>({});
  take_reply();
  EXPECT_TRUE(shows("Check the internet connection"));

  // The reply to another request is not the panel's, whatever it says.
  server.reply_with({table});
  send_score(http, settings, "Ada", 900);
  take_reply();
  EXPECT_FALSE(shows("Ada"));
  // One step less than a second, because `take_reply()` above has already made one since the
  // failure.
  step(steps_per_second - 1);

  // A good table is not enough: it is refused with status 500, with the redirect 302, and when
  // 100,000 more bytes follow it.
  const LoopbackServer::Reply failures[] = {{"IOException"},
                                            {.text = table, .status = 500},
                                            {.text = table, .status = 302},
                                            {table + std::string(100'000, 'x')}};
  for (const auto& failure : failures) {
    server.reply_with(failure);
    take_reply();
    EXPECT_TRUE(shows("Check the internet connection")) << failure.status << failure.text.size();
    // Lets the second pass after which the panel asks again, so the next round has a request to
    // answer.
    step(steps_per_second);
  }
  server.reply_with({table});
  take_reply();
  EXPECT_TRUE(shows("Ada"));
}

TEST_F(WebScores, ARequestThatCannotBeAnsweredEndsAsFailed) {
  // The reply is held for the whole test, so the first address can end only by the client's limit
  // of 100 ms.
  server.reply_with({.held = true});
  LoopbackServer in_the_clear("http");
  CurlHttp impatient(device.notices, {.time = 100ms, .certificates = trusted});
  // Four ways to fail: a server that does not answer in time, an address without a host, a scheme
  // that is not for the web, and plain HTTP.
  for (const std::string& url : {server.address, std::string("/no/server"),
                                 std::string("file:///dev/null"), in_the_clear.address}) {
    const RequestId request = impatient.post(url, {});
    // The reply is copied because the vector that holds the notice is gone at the end of this
    // statement.
    const WebReply reply = *await_reply(impatient, device.notices).at(0).as<WebReply>();
    EXPECT_EQ(reply.request, request);
    EXPECT_FALSE(reply.completed) << url;
  }
  // The plain server would have answered with status 200. That it got nothing shows the request
  // was refused before it was sent, not after.
  EXPECT_THAT(in_the_clear.posts(), IsEmpty());
}

TEST_F(WebScores, ASlowServerIsWaitedForAndNotAskedAgainMeanwhile) {
  server.reply_with({.text = "1-QWRh-900|", .held = true});
  scene.spawn<Highscore>({});
  step_online(100);
  EXPECT_TRUE(shows("Highscores Loading.."));

  server.release();
  // Steps until the table shows, as the released reply still needs real time to arrive.
  EXPECT_TRUE(eventually([this] {
    step_online(1);
    return shows("Ada");
  }));
  // A single post shows that the hundred steps of waiting did not make the panel ask a second
  // time.
  EXPECT_THAT(server.posts(), SizeIs(1));
}

TEST_F(WebScores, NoStepWaitsForTheCertificatesWhichAreReadOnce) {
  // Nothing can read a pipe before someone writes into it, and the writer waits for the steps.
  const std::string bundle = folder.path() / "bundle.pem";
  ASSERT_EQ(mkfifo(bundle.c_str(), S_IRUSR | S_IWUSR), 0);
  CurlHttp http_of_slow_disk(device.notices, {.certificates = bundle});
  std::atomic<bool> stepped = false;
  std::atomic<bool> writer_waited = false;
  std::jthread writer([&] {
    // If a poll did read the pipe, it would block and `stepped` would stay false. This wait then
    // runs out, the writing below frees the reader, and the test fails with its message instead of
    // hanging.
    writer_waited = eventually([&] { return stepped.load(); });
    std::ofstream(bundle) << server.certificate.pem();
  });

  const RequestId first = http_of_slow_disk.post(server.address, {});
  for (int done = 0; done < 100; ++done, std::this_thread::sleep_for(1ms)) http_of_slow_disk.poll();
  stepped = true;
  const WebReply reply = *await_reply(http_of_slow_disk, device.notices).at(0).as<WebReply>();
  EXPECT_EQ(reply.request, first);
  EXPECT_TRUE(reply.completed);
  // Ends the writer before its result is judged and before the pipe is removed.
  writer.join();
  EXPECT_TRUE(writer_waited) << "a step read the certificates";

  // With the file gone, the second request can succeed only with the certificates kept from the
  // first reading.
  std::filesystem::remove(bundle);
  http_of_slow_disk.post(server.address, {});
  EXPECT_TRUE(await_reply(http_of_slow_disk, device.notices).at(0).as<WebReply>()->completed);
}

TEST_F(WebScores, ARequestThatWaitsForTheCertificatesStillEndsInTime) {
  // Nobody writes into the pipe, so the certificates are not read until the test lets them be.
  const std::string bundle = folder.path() / "bundle.pem";
  ASSERT_EQ(mkfifo(bundle.c_str(), S_IRUSR | S_IWUSR), 0);
  CurlHttp stuck(device.notices, {.time = 100ms, .certificates = bundle});
  // The client waits for the reading as it goes, so the test lets the reading end.
  struct Unstick {
    // Opening the pipe for writing and closing it again gives the reader an end of file. This
    // object is declared after `stuck` and so is destroyed before it, also when an assertion
    // leaves the test early.
    ~Unstick() { std::ofstream{bundle}; }
    const std::string& bundle;
  } at_the_end{bundle};

  const RequestId request = stuck.post(server.address, {});
  const std::vector<Notice> replies = await_reply(stuck, device.notices);
  ASSERT_THAT(replies, SizeIs(1));
  EXPECT_EQ(replies[0].as<WebReply>()->request, request);
  EXPECT_FALSE(replies[0].as<WebReply>()->completed);
}

TEST_F(WebScores, NothingIsSentToAServerThatNobodyVouchesFor) {
  LoopbackServer impostor;
  // Gets no bundle from the test, unlike the fixture's client, so it has no reason to accept a
  // certificate that signed itself.
  CurlHttp wary(device.notices);
  wary.post(impostor.address + "/wary", {});
  EXPECT_FALSE(await_reply(wary, device.notices).at(0).as<WebReply>()->completed);

  // The certificate is all that is wrong with it.
  httplib::Client trusting(impostor.address);
  trusting.enable_server_certificate_verification(false);
  trusting.set_read_timeout(1min);
  trusting.Post("/trusting");
  // `serve()` puts a space between path and body, so an empty body leaves one at the end. The
  // absence of "/wary" shows that the first request did not get as far as the handler.
  EXPECT_THAT(impostor.posts(), ElementsAre("/trusting "));
}

}  // namespace
}  // namespace grimbolt
