// The windows of the declaration files: the EBNA options page, for several companies (the month
// from the list) and for one (the month typed, its INPS position and sender), March 2024; the
// page of the files to merge with three files named; the page the viewer makes of a file of one
// company with one employee, as the browser shows it.

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "filing_desk/file/c_visio_tele.hpp"
#include "filing_desk/file/pagina_file_da_unire.hpp"
#include "filing_desk/file/uc_lav_ebna.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/lavmente_unione.hpp"
#include "platform/os/apertura_pagine.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/log_validazione.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::galleria {

namespace {

// March 2024 of one company and one employee: 2,000.00 taxable, 9.19 % = 183.80.
constexpr const char* FILE_MARZO = R"(<?xml version="1.0" encoding="UTF-8"?>
<DenunceMensili>
  <DatiMittente Tipo="1">
    <CFPersonaMittente>RSSMRA80A01H501U</CFPersonaMittente>
    <RagSocMittente>STUDIO PROVA</RagSocMittente>
  </DatiMittente>
  <Azienda>
    <AnnoMeseDenuncia>2024-03</AnnoMeseDenuncia>
    <CFAzienda>00000000018</CFAzienda>
    <RagSocAzienda>ALFA SRL</RagSocAzienda>
    <PosContributiva Composizione="01">
      <Matricola>1234567890</Matricola>
      <DenunciaIndividuale>
        <CFLavoratore>RSSMRA80A01H501U</CFLavoratore>
        <Cognome>ROSSI</Cognome>
        <Nome>MARIO</Nome>
        <DatiRetributivi>
          <Imponibile>2000</Imponibile>
          <Contributo>183,80</Contributo>
        </DatiRetributivi>
      </DenunciaIndividuale>
    </PosContributiva>
  </Azienda>
</DenunceMensili>
)";

// Keeps the page instead of starting the browser.
class ApritoreGalleria : public os::ApritorePagine {
  public:
    bool apri(const std::string& indirizzo) override {
        url = indirizzo;
        return true;
    }
    std::string url;
};

// The viewer's faults go to the error stream: the gallery runs unattended.
class LogGalleria : public ui::PresentatoreLog {
  public:
    bool mostra(const std::vector<ui::MessaggioLog>& messaggi, bool) override {
        for (const ui::MessaggioLog& m : messaggi)
            std::fprintf(stderr, "%s\n", m.testo.c_str());
        return false;
    }
};

}  // namespace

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

    // The viewer's page of the file, opened in a browser of our own.
    const testing::RadiceTemporanea radice(true);
    shell::ClsClientApplication contesto;
    const std::string cartella = contesto.CartellaLavoro();
    const std::string percorso = cartella + "/UNIEMENS_202403.xml";
    std::ofstream(percorso, std::ios::binary) << FILE_MARZO;
    // The viewer's options: the file's path and its name where the first file to merge lies.
    namespace lu = pds::lavmente_unione;
    toolbox::AISRecord visione(pds::lavmente::tracciato);
    visione.AggiungiCampo(lu::AGGFILE.nome, 0, lu::AGGFILE.offset, lu::AGGFILE.lunghezza,
                          lu::AGGFILE.lunghezza, 0);
    visione.AggiungiCampo(lu::AGGNOMEFILE.nome, 0, lu::AGGNOMEFILE.offset,
                          lu::AGGNOMEFILE.lunghezza, lu::AGGNOMEFILE.lunghezza, 0);
    visione.Campo("AGGFILE")->ImpostaValore(percorso);
    visione.Campo("AGGNOMEFILE")->ImpostaValore("UNIEMENS_202403.xml");
    ApritoreGalleria apritore;
    os::impostaApritorePagine(&apritore);
    LogGalleria log;
    ui::PresentatoreLog& precedente = ui::presentatoreLog();
    ui::impostaPresentatoreLog(&log);
    desk::cVisioTele viewer;
    viewer.ClsChildApp(&contesto);
    viewer.RecOpzioni(&visione);
    const bool aperta = viewer.VisualizzaTelematico();
    os::impostaApritorePagine(nullptr);
    ui::impostaPresentatoreLog(&precedente);
    if (aperta) {
        QTextBrowser browser;
        browser.setSource(QUrl(QString::fromStdString(apritore.url)));
        browser.resize(800, 600);
        browser.show();
        fotografa(browser, QStringLiteral("visualizzazione_file_uniemens"));
    }
}

}  // namespace kal::galleria
