#include "toolkit/missatge.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace {
std::function<void(const QString &)> g_missatgeria;
int g_obert = 0;
} // namespace

void missatge(const QString &text)
{
    ++g_obert;
    struct Tanca
    {
        ~Tanca() { --g_obert; }
    } tanca;
    if (g_missatgeria) {
        g_missatgeria(text);
        return;
    }
    QString mostrat = text;
    mostrat.replace(salt, u'\n');
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velotrax"), mostrat, QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

bool missatgeObert()
{
    return g_obert > 0;
}

std::function<void(const QString &)> setMissatgeria(std::function<void(const QString &)> f)
{
    return std::exchange(g_missatgeria, std::move(f));
}
