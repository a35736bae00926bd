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

void sbMostraGuidaContestuale(const std::string& nomeFile, int32_t) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fnFileGuida(nomeFile))));
}

}  // namespace kal::desk
