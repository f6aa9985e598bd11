#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// "Check for Updates": asks a release feed, a JSON document {"version", "url", "notes"}, in the
// background and tells what it found.
namespace korvel::app {

// -1, 0 or 1 as version a (dot-separated numbers, "2015.5.20") is older than, equal to or newer
// than b; a missing part counts as 0.
int CompareVersions(const QString& a, const QString& b);

// What the user is told about a feed's answer; `ok` false when it is not a release feed.
QString UpdateAnswer(const QByteArray& document, const QString& feed,
                     const QString& currentVersion);

class TUpdateCheck : public QObject {
    Q_OBJECT

  public:
    explicit TUpdateCheck(QObject* parent = nullptr);

    // Asks `feed` (or tells at once that none is configured); `finished` carries the answer.
    // A check in progress is replaced.
    void Start(const QString& feed, const QString& currentVersion);

  signals:
    void finished(const QString& answer);

  private:
    void Done(QNetworkReply* reply, const QString& feed, const QString& currentVersion);

    QNetworkAccessManager* network_;
    QNetworkReply* pending_ = nullptr;
};

} // namespace korvel::app
