#include <QTest>
class CasClientTest : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(CasClientTest)
#include "cas_client_test.moc"
