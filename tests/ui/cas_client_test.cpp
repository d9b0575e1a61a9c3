// SPDX-License-Identifier: GPL-3.0-or-later
// The algebra worker's client: started at the first request only, each request limited, the
// worker killed and started again on overrun, crash, nonsense and after its share of requests,
// and a missing worker said once. Fake workers are shell scripts; the real one is built here.
#include <signal.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "plot/curve_function.h"
#include "study/exact_answers.h"
#include "study/exact_request.h"
#include "study/typed_study.h"
#include "ui/cas_client.h"

namespace {

const QString kWorker = QStringLiteral(KRIVELLA_CAS_PATH);

std::string RequestOf(const std::string& text) {
    CurveSource source;
    source.family = Family::Function;
    source.expression = text;
    ReadCurveText(source);
    return RequestText(*TypedStudyRequest(source));
}

// Within the limits of any test: a request that never ends is given up after this.
constexpr int kShortLimitMs = 300;
constexpr int kWaitMs = 10000;

}  // namespace

class CasClientTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;

    // A fake worker: the script's body after "#!/bin/sh".
    QString Script(const char* name, const char* body) {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return {};
        }
        file.write(QByteArray("#!/bin/sh\n") + body + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

  private slots:
    void init() { ExactAnswers::Shared().Clear(); }

    void startsAtTheFirstRequestAndKeepsTheAnswer() {
        CasClient client(kWorker);
        QCOMPARE(client.Starts(), 0);
        QCOMPARE(client.WorkerId(), 0);
        QSignalSpy answered(&client, &CasClient::Answered);
        const std::string request = RequestOf("x^2-2*x-1");
        client.Ask(request);
        QVERIFY(answered.wait(kWaitMs));
        QCOMPARE(client.Starts(), 1);
        const std::optional<ExactAnswer> answer = ExactAnswers::Shared().Find(request);
        QVERIFY(answer.has_value());
        QCOMPARE(answer->zeros.values.size(), std::size_t(2));
        // Kept: not asked again.
        client.Ask(request);
        QVERIFY(!client.Busy());
    }

    // Each a worker that fails the request its own way; the client gives the request up and
    // the next one gets a fresh worker.
    void givesUpAFailingWorker_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("overruns") << QByteArray("exec sleep 60");
        QTest::newRow("crashes") << QByteArray("read line; exit 3");
        QTest::newRow("speaks nonsense") << QByteArray("read line; echo nonsense; exec sleep 60");
        QTest::newRow("answers half") << QByteArray("read line; echo answer; exec sleep 60");
        QTest::newRow("writes to standard error") << QByteArray("echo noise >&2; exec sleep 60");
    }
    void givesUpAFailingWorker() {
        QFETCH(QByteArray, body);
        CasClient client(Script("fake", body.constData()), kShortLimitMs);
        QSignalSpy failed(&client, &CasClient::Failed);
        client.Ask(RequestOf("x+1"));
        QVERIFY(failed.wait(kWaitMs));
        QCOMPARE(client.WorkerId(), 0);
        QVERIFY(!client.Busy());
        // A failed request is not asked again; another one starts a new worker.
        client.Ask(RequestOf("x+1"));
        QVERIFY(!client.Busy());
        client.Ask(RequestOf("x+2"));
        QVERIFY(failed.wait(kWaitMs));
        QCOMPARE(client.Starts(), 2);
    }

    void goesOnWhenTheWorkerIsKilledMidRequest() {
        // Answers nothing for as long as the test lasts: killed while it works.
        CasClient slow(Script("slow", "exec sleep 60"), kWaitMs);
        QSignalSpy failed(&slow, &CasClient::Failed);
        slow.Ask(RequestOf("x^3"));
        QVERIFY(slow.WorkerId() != 0);
        ::kill(pid_t(slow.WorkerId()), SIGKILL);
        QVERIFY(failed.wait(kWaitMs));
        QVERIFY(!slow.Busy());

        // The real worker killed between requests: the next request restarts it.
        CasClient client(kWorker);
        QSignalSpy answered(&client, &CasClient::Answered);
        client.Ask(RequestOf("x^2"));
        QVERIFY(answered.wait(kWaitMs));
        ::kill(pid_t(client.WorkerId()), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(client.WorkerId(), 0, kWaitMs);
        client.Ask(RequestOf("x^2+1"));
        QVERIFY(answered.wait(kWaitMs));
        QCOMPARE(client.Starts(), 2);
    }

    void saysOnceThatTheWorkerIsMissing() {
        CasClient client(QStringLiteral("/nonexistent/krivella-cas"));
        QSignalSpy missing(&client, &CasClient::WorkerMissing);
        QSignalSpy failed(&client, &CasClient::Failed);
        client.Ask(RequestOf("x"));
        client.Ask(RequestOf("x+1"));
        client.WaitForAll();
        QCOMPARE(missing.count(), 1);
        QCOMPARE(failed.count(), 2);
        QVERIFY(client.Missing());
    }

    void startsAFreshWorkerAfterItsShareOfRequests() {
        CasClient client(kWorker);
        for (int i = 0; i <= CasClient::kMostRequests; ++i) {
            client.Ask(RequestOf("x+" + std::to_string(i)));
        }
        client.WaitForAll();
        QCOMPARE(client.Starts(), 2);
    }

    // Only the latest of the requests waiting is asked, as a slider's drag asks them.
    void asksOnlyTheLatest() {
        CasClient client(kWorker);
        QSignalSpy answered(&client, &CasClient::Answered);
        for (int i = 0; i < 20; ++i) {
            client.AskLatest(RequestOf("x^2+" + std::to_string(i)));
        }
        client.WaitForAll();
        // The first went at once; of the others only the last waited its turn.
        QCOMPARE(answered.count(), 2);
        QVERIFY(ExactAnswers::Shared().Find(RequestOf("x^2+19")).has_value());
    }

    // A withdrawn request that waits its turn is never asked; the others are.
    void leavesOutAWithdrawnRequest() {
        CasClient client(kWorker);
        QSignalSpy answered(&client, &CasClient::Answered);
        client.Ask(RequestOf("x^2+1"));
        client.Ask(RequestOf("x^2+2"));
        client.Ask(RequestOf("x^2+3"));
        client.Withdraw(RequestOf("x^2+2"));
        client.WaitForAll();
        QCOMPARE(answered.count(), 2);
        QVERIFY(ExactAnswers::Shared().Find(RequestOf("x^2+3")).has_value());
        QVERIFY(!ExactAnswers::Shared().Find(RequestOf("x^2+2")).has_value());
    }

    void theHeadlessWaitEndsWithinTheLimit() {
        CasClient client(Script("silent", "exec sleep 60"), kShortLimitMs);
        client.Ask(RequestOf("x"));
        client.Ask(RequestOf("x+1"));
        client.WaitForAll();
        QVERIFY(!client.Busy());
        QCOMPARE(client.Starts(), 2);
    }
};

QTEST_GUILESS_MAIN(CasClientTest)
#include "cas_client_test.moc"
