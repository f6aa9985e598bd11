/*
 * Checks a release feed for a newer version in the background. Start checks the address, cancels
 * any check in progress and sends a GET whose reply ends in Done. Done turns the reply into text
 * through UpdateAnswer, which parses the JSON and compares its version with the current one
 * through CompareVersions. Every outcome, including a missing or invalid address, reaches the
 * caller through the finished signal.
 */
#include "app/main/update_check.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace korvel::app {
namespace {

constexpr int kTimeoutMs = 15000;
// A release feed is a small document; anything larger is not one.
constexpr qint64 kMaxFeedBytes = 64 * 1024;

QString Unreadable(const QString& feed, const QString& why) {
    return QStringLiteral("The update check could not read the release feed at %1:\n%2")
        .arg(feed, why);
}

// Every dot-separated part must be an unsigned number, so "2.1" passes while "2.x", "2..1" and an
// empty text fail.
bool IsVersion(const QString& text) {
    const auto parts = text.split(QLatin1Char('.'));
    for (const QString& part : parts) {
        bool ok = false;
        part.toUInt(&ok);
        if (!ok) return false;
    }
    return !parts.isEmpty();
}

} // namespace

int CompareVersions(const QString& a, const QString& b) {
    const auto pa = a.split(QLatin1Char('.'));
    const auto pb = b.split(QLatin1Char('.'));
    // Parts are compared as numbers up to the longer list, with missing parts counted as 0: "2.10"
    // is newer than "2.9", and "2.1" equals "2.1.0".
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const uint x = i < pa.size() ? pa[i].toUInt() : 0;
        const uint y = i < pb.size() ? pb[i].toUInt() : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

QString UpdateAnswer(const QByteArray& document, const QString& feed,
                     const QString& currentVersion) {
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return Unreadable(feed, QStringLiteral("the answer is not a JSON object."));
    const QJsonObject release = json.object();
    const QString version = release.value(QLatin1String("version")).toString().trimmed();
    if (!IsVersion(version))
        return Unreadable(feed, QStringLiteral("the answer gives no version number."));
    // Only a strictly newer feed version is offered; the url and the notes are added only when the
    // feed gives them.
    if (CompareVersions(version, currentVersion) <= 0)
        return QStringLiteral("KORVEL %1 is up to date.").arg(currentVersion);
    QString answer = QStringLiteral("Version %1 is available.").arg(version);
    const QString url = release.value(QLatin1String("url")).toString().trimmed();
    if (!url.isEmpty()) answer += QStringLiteral("\nGet it from %1").arg(url);
    const QString notes = release.value(QLatin1String("notes")).toString().trimmed();
    if (!notes.isEmpty()) answer += QStringLiteral("\n\n") + notes;
    return answer;
}

TUpdateCheck::TUpdateCheck(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

void TUpdateCheck::Start(const QString& feed, const QString& currentVersion) {
    // The replaced reply is disconnected first, so its abort does not reach Done and emit a stale
    // answer.
    if (pending_) {
        pending_->disconnect(this);
        pending_->abort();
        pending_->deleteLater();
        pending_ = nullptr;
    }
    const QUrl url(feed.trimmed(), QUrl::StrictMode);
    if (feed.trimmed().isEmpty()) {
        // The answer is emitted from the event loop and never inside Start, so every outcome
        // arrives the same way, after Start returns.
        QTimer::singleShot(0, this, [this] {
            emit finished(QStringLiteral(
                "No release feed is configured, so the update check cannot ask for new "
                "versions.\nSet \"Update Feed\" in the program's settings to the feed's address."));
        });
        return;
    }
    if (!url.isValid() || url.scheme().isEmpty()) {
        QTimer::singleShot(0, this, [this, feed] {
            emit finished(Unreadable(feed, QStringLiteral("the address is not valid.")));
        });
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    pending_ = network_->get(request);
    QNetworkReply* reply = pending_;
    // A reply that grows past 64 KiB is aborted; it then ends with an error, and Done reports the
    // feed as unreadable.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxFeedBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, feed, currentVersion] { Done(reply, feed, currentVersion); });
}

void TUpdateCheck::Done(QNetworkReply* reply, const QString& feed, const QString& currentVersion) {
    // The reply is freed later because Done runs from the reply's own finished signal. pending_ is
    // cleared only when no newer check has taken its place.
    reply->deleteLater();
    if (reply == pending_) pending_ = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        emit finished(Unreadable(feed, reply->errorString()));
        return;
    }
    emit finished(UpdateAnswer(reply->read(kMaxFeedBytes), feed, currentVersion));
}

} // namespace korvel::app
