#include "filing_desk/core/guida_contestuale.hpp"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/env/ambiente.hpp"

namespace kal::desk {

std::string fnFileGuida(const std::string& nomeFile) {
    if (nomeFile.find_first_of("\\/") != std::string::npos)
        return env::normalizzaSeparatori(nomeFile);
    return env::radiceProgrammi() + "/Manuali/" + nomeFile;
}

namespace {

PresentatoreGuida& presentatore() {
    static PresentatoreGuida p;
    return p;
}

}  // namespace

void impostaPresentatoreGuida(PresentatoreGuida p) {
    presentatore() = std::move(p);
}

void sbMostraGuidaContestuale(const std::string& nomeFile, int32_t argomento) {
    if (presentatore()) {
        presentatore()(nomeFile, argomento);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fnFileGuida(nomeFile))));
}

}  // namespace kal::desk
