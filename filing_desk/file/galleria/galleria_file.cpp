// The windows of the declaration files: the EBNA options page, for several companies (the month
// from the list) and for one (the month typed, its INPS position and sender), March 2024; the
// page of the files to merge with three files named.

#include <QString>
#include <QWidget>
#include <functional>

#include "filing_desk/file/pagina_file_da_unire.hpp"
#include "filing_desk/file/uc_lav_ebna.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::galleria {

void fotografaPagineFile(const std::function<void(QWidget&, const QString&)>& fotografa) {
    namespace le = pds::lavmente_esecuzione;
    for (const int ditte : {3, 1}) {
        toolbox::AISRecord opzioni(pds::lavmente::tracciato);
        for (const pds::Campo* c : {&le::NUMERODITTE, &le::NUMERODITTEVALIDE, &le::PATHGENERICOWIZ})
            opzioni.AggiungiCampo(c->nome, c->tipo == pds::TipoCampo::Intero ? 1 : 0, c->offset,
                                  c->lunghezza, 4, 0);
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
        desk::ucLavEbna pagina;
        pagina.Anno(2024);
        pagina.NumeroDitte(ditte);
        pagina.CodiceAzienda(ditte == 1 ? 1 : 0);
        pagina.Record(&opzioni);
        pagina.Load();
        pagina.OnStep();
        if (ditte == 1) {
            opzioni.Campo("TMPINPS")->ImpostaValore("7000123456");
            opzioni.Campo("TMPRINAI")->ImpostaIntero(1);
        }
        pagina.resize(480, 220);
        pagina.show();
        fotografa(pagina, ditte == 1 ? QStringLiteral("opzioni_ebna_una_azienda")
                                     : QStringLiteral("opzioni_ebna_piu_aziende"));
        pagina.Record(nullptr);
    }

    toolbox::AISRecord unione(pds::lavmente::tracciato);
    desk::sbAggiungiCampiFileDaUnire(unione);
    desk::ucLavMenSt paginaUnione;
    paginaUnione.Record(&unione);
    paginaUnione.Load();
    unione.Campo("AGGFILE1")->ImpostaValore("/home/studio/uniemens/marzo_2024_alfa.xml");
    unione.Campo("AGGFILE2")->ImpostaValore("/home/studio/uniemens/marzo_2024_beta.xml");
    unione.Campo("AGGFILE3")->ImpostaValore("/home/studio/uniemens/marzo_2024_gamma.xml");
    emit paginaUnione.Griglia()->KalChange(2, 3);
    paginaUnione.resize(480, 360);
    paginaUnione.show();
    fotografa(paginaUnione, QStringLiteral("unione_file_da_unire"));
    paginaUnione.Record(nullptr);
}

}  // namespace kal::galleria
