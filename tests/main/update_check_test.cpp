// Check for Updates against a release feed served on this machine.
#include "app/main/update_check.h"
#include "tests/main/main_form_fixture.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace korvel::test {
namespace {

// Answers every request with one fixed HTTP response.
class FeedServer : public QTcpServer {
  public:
    // The whole response is built once; any status other than 200 gets the reason "Not Found".
    // Content-Length is the body's size, and Connection: close ends each exchange.
    explicit FeedServer(QByteArray body, int status = 200) {
        const QByteArray reason = status == 200 ? "OK" : "Not Found";
        response_ = "HTTP/1.1 " + QByteArray::number(status) + " " + reason +
                    "\r\nContent-Type: application/json\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        // Listens on a free local port; url() reads it back through serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            // The request is read and discarded; the same response is written whatever was asked,
            // and the socket is then closed.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                socket->write(response_);
                socket->disconnectFromHost();
            });
        });
    }
    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/korvel/release.json").arg(serverPort());
    }

  private:
    QByteArray response_;
};

// Runs one check as the installed version 2015.5.20 and waits up to 10 s for finished; its first
// argument is the text shown, and "(no answer)" marks a timeout.
QString ask(const QString& feed) {
    app::TUpdateCheck check;
    QSignalSpy spy(&check, &app::TUpdateCheck::finished);
    check.Start(feed, QStringLiteral("2015.5.20"));
    if (!spy.wait(10000)) return QStringLiteral("(no answer)");
    return spy.first().first().toString();
}

TEST(UpdateCheck, TellsWhatTheFeedSays) {
    FeedServer newer(R"({"version": "2016.1.4", "url": "https://example.org/korvel",
                        "notes": "Faster runs."})");
    EXPECT_EQ(ask(newer.url()), QStringLiteral("Version 2016.1.4 is available.\nGet it from "
                                               "https://example.org/korvel\n\nFaster runs."));
    FeedServer same(R"({"version": "2015.5.20", "url": "https://example.org/korvel"})");
    EXPECT_EQ(ask(same.url()), QStringLiteral("KORVEL 2015.5.20 is up to date."));
    FeedServer older(R"({"version": "2015.5.9"})");
    EXPECT_EQ(ask(older.url()), QStringLiteral("KORVEL 2015.5.20 is up to date."));
}

TEST(UpdateCheck, SaysWhyItCouldNotAsk) {
    FeedServer malformed("<html>maintenance</html>");
    const QString notJson = ask(malformed.url());
    EXPECT_TRUE(notJson.startsWith(QStringLiteral("The update check could not read the release "
                                                  "feed at ") +
                                   malformed.url()));
    EXPECT_TRUE(notJson.contains(QStringLiteral("not a JSON object")));
    FeedServer noVersion(R"({"version": "soon"})");
    EXPECT_TRUE(ask(noVersion.url()).contains(QStringLiteral("gives no version number")));
    FeedServer missing("{}", 404);
    EXPECT_TRUE(ask(missing.url()).startsWith(QStringLiteral("The update check could not read")));

    // Listening and then closing leaves a port with nothing behind it, so the request is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/feed").arg(closed.serverPort());
    closed.close();
    const QString answer = ask(unreachable);
    EXPECT_TRUE(answer.startsWith(QStringLiteral("The update check could not read the release "
                                                 "feed at ") +
                                  unreachable))
        << answer.toStdString();
    // An empty feed address is told without any request.
    EXPECT_TRUE(ask(QString()).startsWith(QStringLiteral("No release feed is configured")));
}

// Parts compare as numbers (20 > 9), a missing part counts as 0, and the first differing part
// decides (2015 < 2016).
TEST(UpdateCheck, ComparesVersionsNumberByNumber) {
    EXPECT_EQ(app::CompareVersions(QStringLiteral("2015.5.20"), QStringLiteral("2015.5.9")), 1);
    EXPECT_EQ(app::CompareVersions(QStringLiteral("2015.5"), QStringLiteral("2015.5.0")), 0);
    EXPECT_EQ(app::CompareVersions(QStringLiteral("2015.10.1"), QStringLiteral("2016")), -1);
}

// The command must return before the answer; the loop then polls up to 100 × 50 ms = 5 s for it.
TEST_F(MainFormTest, TheHelpCommandAsksTheConfiguredFeedWithoutBlocking) {
    FeedServer newer(R"({"version": "2020.1.1", "url": "https://example.org/k"})");
    form().Settings().updateFeed = newer.url();
    trigger("actHelpUpdates");
    EXPECT_TRUE(prompts().informs.isEmpty()) << "the answer comes later";
    for (int i = 0; i < 100 && prompts().informs.isEmpty(); ++i)
        QTest::qWait(50);
    ASSERT_EQ(prompts().informs.size(), 1);
    EXPECT_TRUE(
        prompts().informs.first().startsWith(QStringLiteral("Version 2020.1.1 is available.")));
}

} // namespace
} // namespace korvel::test
