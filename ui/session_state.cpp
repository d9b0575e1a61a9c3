// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/session_state.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace {

// A state file holds a few short values; anything larger is not one.
constexpr qint64 kMaxBytes = 64 * 1024;

}  // namespace

QString SessionStatePath(const QString& session) {
    return session + QStringLiteral(".state");
}

// A field that is missing or of the wrong type does not fail the read: it becomes empty, false or
// 0, so a file holding just {} gives a default state.
std::optional<SessionState> ReadSessionState(const QString& session) {
    QFile file(SessionStatePath(session));
    // The size is checked before readAll, so an oversized file is never loaded; exactly 65536
    // bytes still passes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes) {
        return std::nullopt;
    }
    // Text that does not parse gives a null document, which fails the object test just as an array
    // does.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    SessionState state;
    state.file = object.value(QStringLiteral("file")).toString();
    state.modified = object.value(QStringLiteral("modified")).toBool();
    // A count of -4 becomes 0, and so does 2.5, since toInt takes whole numbers only.
    state.curves = std::max(0, object.value(QStringLiteral("curves")).toInt());
    state.closed = object.value(QStringLiteral("closed")).toBool();
    return state;
}

// Returns nothing on success and the message on failure. The earlier file stays as it was until
// commit replaces it.
std::optional<QString> WriteSessionState(const QString& session, const SessionState& state) {
    const QJsonObject object{{QStringLiteral("file"), state.file},
                             {QStringLiteral("modified"), state.modified},
                             {QStringLiteral("curves"), state.curves},
                             {QStringLiteral("closed"), state.closed}};
    const QByteArray text = QJsonDocument(object).toJson();
    QSaveFile file(SessionStatePath(session));
    // Unbuffered, so that a write cut short by a full disk is seen before the commit.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(text) == text.size() && file.commit()) {
        return std::nullopt;
    }
    // Both texts go into one arg call, so a "%2" within the file's name is not replaced.
    return QStringLiteral("Не удалось сохранить файл «%1»: %2.")
        .arg(QFileInfo(file.fileName()).fileName(), file.errorString());
}
