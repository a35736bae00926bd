// The page of the declaration file import, as the wizard shows it: the file of March 2024 named.

#include <QString>
#include <QWidget>
#include <functional>

#include "filing_desk/file/uc_lav_me_imp.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::galleria {

void fotografaPaginaImport(const std::function<void(QWidget&, const QString&)>& fotografa) {
    toolbox::AISRecord opzioni(pds::lavmente::tracciato);
    desk::sbAggiungiCampiFileImport(opzioni);
    desk::ucLavMeImp pagina;
    pagina.Record(&opzioni);
    pagina.Load();
    pagina.OnStep();
    opzioni.Campo("AGGFILE")->ImpostaValore("/home/studio/uniemens/marzo_2024_alfa.txt");
    pagina.resize(480, 120);
    pagina.show();
    fotografa(pagina, QStringLiteral("import_file_ascii"));
    pagina.Record(nullptr);
}

}  // namespace kal::galleria
