#include "filing_desk/core/guida_contestuale.hpp"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/env/ambiente.hpp"

namespace kal::desk {

std::string fnFileGuida(const std::string& nomeFile) {
    // No help file named: there is nothing to open (not the manuals' folder itself).
    if (nomeFile.find_first_not_of(' ') == std::string::npos) return {};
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
    const std::string file = fnFileGuida(nomeFile);
    if (file.empty()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}

}  // namespace kal::desk
