#include "filing_desk/editor/tests/fixture_editor.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <filesystem>

#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mapdm.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/codici_dm10_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::desk::editor::prova {

namespace {

constexpr int ANNO = 2024;
constexpr int MESE = 3;

// Positions (from 1) of the employee's selected sections: sender, company, the individual
// declaration, the CIG section, the pay data and its sub-sections up to the balancing.
const int SELEZIONATE[] = {1, 2, 3, 5, 44, 82, 83, 84, 85, 86, 87, 88, 91, 92};

std::string flagDa(const int* posizioni, std::size_t n) {
    std::string flag(190, 'N');
    for (std::size_t i = 0; i < n; ++i)
        flag[static_cast<std::size_t>(posizioni[i] - 1)] = 'S';
    return flag;
}

testing::CostruttoreRecord& conFlag(testing::CostruttoreRecord& r, const std::string& flag,
                                    bool lavoratore) {
    for (int i = 0; i < (lavoratore ? 40 : 150); ++i) {
        const std::string c(1, flag[static_cast<std::size_t>(lavoratore ? i : 40 + i)]);
        r.testo(lavoratore ? "MT_INDICATORI_SEZIONE" : "TR_INDICATORI_SEZIONE", c, i);
        r.testo(lavoratore ? "MT_INDICATORI_SEZIONE_2" : "TR_INDICATORI_SEZIONE_2", c, i);
    }
    return r;
}

std::string lavoratore(const char* tipo, const char* posizione, const char* cf, int elemento,
                       const char* cognome, const char* nome) {
    testing::CostruttoreRecord r("mtele");
    r.testo("MTTR_PER", tipo)
        .intero("MTMESE", MESE)
        .intero("MTANNO", ANNO)
        .testo("MTMATRINPS", posizione)
        .testo("MTCFDIP", cf)
        .intero("MTNUMELE", elemento)
        .testo("MTCOGN", cognome)
        .testo("MTNOME", nome);
    return conFlag(r, flagDipendente(), true).dati();
}

std::string retributivo(const char* cf, int elemento, int datiRetributivi, const char* tipoLav,
                        const char* contributo = "0") {
    testing::CostruttoreRecord r("tele_r");
    r.decimale("TR_CONTRIBUTO", contributo);
    r.testo("TRTR_PER", "RC")
        .intero("TRMESE", MESE)
        .intero("TRANNO", ANNO)
        .testo("TRMATRINPS", POSIZIONE)
        .testo("TRCFDIP", cf)
        .intero("TRNUMELE", elemento)
        .intero("TRDATRET", datiRetributivi)
        .testo("TRRTIPLAV", tipoLav);
    return conFlag(r, flagDipendente(), false).dati();
}

// The company's worker registry on its own layout, read by kind, card year and tax code.
void registroDipendenti() {
    const std::string dip = "/usr/lav/0001/dip";
    testing::creaArchivio("dip", dip);
    int codice = 0;
    for (const auto& [cf, cognome, nome] : {std::tuple{CF_DIPENDENTE, "ROSSI", "MARIO"},
                                            std::tuple{CF_COLLABORATORE, "VERDI", "LUIGI"},
                                            std::tuple{CF_NUOVO, "BIANCHI", "LAURA"}}) {
        testing::CostruttoreRecord r("dip");
        r.testo("DIP_TIPO", "A")
            .intero("DIP_NUMERO", ++codice)
            .testo("DIP_COGNOME", cognome)
            .testo("DIP_NOME", nome)
            .testo("DIP_CODICE_LAVORATORE", cf)
            .intero("DIP_ANNO", 0);
        ASSERT_EQ(testing::aggiungiRecord(dip, r.dati()), 0);
    }
}

}  // namespace

std::string flagDipendente() {
    return flagDa(SELEZIONATE, std::size(SELEZIONATE));
}

MeseDitta::MeseDitta() {
    desk::prova::assicuraApplicazioneQt();
    routine.fnCercaUltimoW32 = &fnCercaUltimoW32;
    routine.sbQuadratura_RicalcoloW32 = &sbQuadratura_RicalcoloW32;
    routine.fnSezioneUniEmens_AggiornaFileRilSalW32 = &fnSezioneUniEmens_AggiornaFileRilSalW32;
    routine.sbQuadratura_CalcolaDifferenzaDebitoCreditoW32 =
        &sbQuadratura_CalcolaDifferenzaDebitoCreditoW32;
    routine.fnSezioneUniEmens_CancellaFileRilSalW32 = &fnSezioneUniEmens_CancellaFileRilSalW32;
    routine.ExEnpals_sbAggiornaCancellaDettagliModelloW32 =
        &ExEnpals_sbAggiornaCancellaDettagliModelloW32;
    routine.fnArchiviUniemens_CancellazioneW32 = &fnArchiviUniemens_CancellazioneW32;
    routine.fnSezioneUniEmens_FileQuadraturaLavCreaW32 =
        &fnSezioneUniEmens_FileQuadraturaLavCreaW32;
    routine.fnSezioneUniEmens_FileQuadraturaLavCreaExtW32 =
        &fnSezioneUniEmens_FileQuadraturaLavCreaExtW32;
    routine.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32 =
        &fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32;
    routine.fnSezioneUniEmens_FileQuadraturaLavTotaliW32 =
        &fnSezioneUniEmens_FileQuadraturaLavTotaliW32;
    routine.sbSezioneUniEmens_FileQuadraturaLavCancellaW32 =
        &sbSezioneUniEmens_FileQuadraturaLavCancellaW32;
    routine.fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32 =
        &fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32;
    routine.sbSezioneUniEmens_DescrizioneMappatura = &sbSezioneUniEmens_DescrizioneMappatura;
    impostaRoutineEditor(&routine);
    for (const char* ditta : {"/usr/lav/0001/", "/usr/lav/0002/"})
        for (const char* a : {"mtele", "tele_r", "tele_r2", "tele_p"})
            testing::creaArchivio(a, std::string(ditta) + a);
    testing::creaArchivio("atele", "/usr/lav/base/atele");
    testing::creaArchivio("ced", "/usr/lav/base/ced");
    EXPECT_TRUE(desk::prova::creaRegistroDitte(
        {{1, "OFFICINE MECCANICHE LOMBARDE SRL"}, {2, "TRASPORTI ADRIATICI SNC"}}));
    {
        // The company's sender.
        toolbox::AISArchivio ditte;
        ditte.OpenTable("/usr/lav/base/lavditte", 3, 2, 0);
        toolbox::AISRecord ditta(pds::lavditte::tracciato);
        ditta.ImpostaNumeroArchivio(ditte.NumeroArchivio());
        ditta.Campo("LD_TIPO")->ImpostaValore("A");
        ditta.Campo("LD_DITTA")->ImpostaIntero(1);
        EXPECT_EQ(ditta.Refresh(), 0);
        ditta.Campo("LD_CODICE_MITTENTE")->ImpostaIntero(1);
        EXPECT_EQ(ditta.Save(3), 0);
    }
    registroDipendenti();
    for (int mese : {0, MESE}) {
        testing::CostruttoreRecord ced("ced");
        ced.testo("CDREC", "ced ")
            .intero("CDANNO", mese == 0 ? 0 : ANNO)
            .intero("CDMESE", mese)
            .intero("CDNUMELE", 1)
            .testo("CDCF_PI", "07643520963")
            .testo("CDRAG", "STUDIO PAGHE ASSOCIATO")
            .testo("CDSEDEINPS", "4900");
        EXPECT_EQ(testing::aggiungiRecord("/usr/lav/base/ced", ced.dati()), 0);
    }
    // The INPS office the sender names.
    testing::creaArchivio("sedinps", "/usr/base/sedinps");
    EXPECT_EQ(testing::aggiungiRecord("/usr/base/sedinps", testing::CostruttoreRecord("sedinps")
                                                               .testo("INPSTR", "B")
                                                               .testo("INPSCOD", "4900")
                                                               .testo("INPSCOM", "MILANO NORD")
                                                               .dati()),
              0);
    testing::CostruttoreRecord atele("atele");
    atele.testo("ATTR", "A")
        .intero("ATANNO", ANNO)
        .intero("ATMESE", MESE)
        .intero("ATCODAZI", 1)
        .testo("ATMATRINPS", POSIZIONE)
        .testo("AT_CATEGORIA", "P")
        .testo("AT_EMENS", "S")
        .intero("ATCODMIT", 1)
        .testo("ATCODFIS", "08412350152")
        .decimale("ATDADATQUADEB", "4211.47")
        .decimale("ATDAQUADEB_ORI", "4211.47");
    EXPECT_EQ(testing::aggiungiRecord("/usr/lav/base/atele", atele.dati()), 0);
    const std::string base = "/usr/lav/0001/";
    EXPECT_EQ(testing::aggiungiRecord(
                  base + "mtele", lavoratore("DC", POSIZIONE, CF_DIPENDENTE, 1, "ROSSI", "MARIO")),
              0);
    EXPECT_EQ(testing::aggiungiRecord(base + "tele_r", retributivo(CF_DIPENDENTE, 1, 1, "1 ")), 0);
    EXPECT_EQ(testing::aggiungiRecord(base + "tele_r", retributivo(CF_DIPENDENTE, 1, 2, "1 ")), 0);
    EXPECT_EQ(testing::aggiungiRecord(base + "mtele",
                                      lavoratore("CC", "", CF_COLLABORATORE, 1, "VERDI", "LUIGI")),
              0);
    // The second pay-data record of the employee's second pay data.
    testing::CostruttoreRecord r2("tele_r2");
    r2.testo("TR2_TIPO", "RC")
        .intero("TR2_MESE", MESE)
        .intero("TR2_ANNO", ANNO)
        .testo("TR2_POSIZIONE", POSIZIONE)
        .testo("TR2_LAVORATORE", CF_DIPENDENTE)
        .intero("TR2_PROGRESSIVO", 1)
        .intero("TR2_PROGRESSIVO_2", 2);
    EXPECT_EQ(testing::aggiungiRecord(base + "tele_r2", r2.dati()), 0);
    opzioni = std::make_unique<toolbox::AISRecord>(pds::lavmente::tracciato);
    opzioni->Campo("TMPANNO")->ImpostaIntero(ANNO);
    opzioni->Campo("TMPMESE")->ImpostaIntero(MESE);
    opzioni->Campo("TMPSESS")->ImpostaValore("V");
}

MeseDitta::~MeseDitta() {
    impostaRoutineEditor(nullptr);
}

void MeseDitta::aggiungiQuadraturaContributoAggiuntivo() const {
    for (const char* c : {"/usr/pag/0001", "/usr/pag/base", "/usr/sub/base", "/usr/lav/base"})
        radice.cartellaDati(c);
    for (const char* a : {"tele_ril", "tsub_ril"})
        testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    testing::creaArchivio("inps", "/usr/pag/base/inps");
    testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                      .testo("IN_TIPO", "A")
                                                      .intero("IN_DITTA", 1)
                                                      .intero("IN_NUMERO", 1)
                                                      .testo("IN_CODICE", POSIZIONE)
                                                      .dati());
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                     .testo("DIP_TIPO", "A")
                                                     .intero("DIP_NUMERO", 1)
                                                     .intero("DIP_ANNO", 2024)
                                                     .testo("DIP_CODICE_LAVORATORE", CF_DIPENDENTE)
                                                     .dati());
    testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    std::string codice = testing::codiceDM10("M100", 103);
    pds::setTesto(codice.data(), pds::codm10::CDM_TIPO, "D");
    pds::setTesto(codice.data(), pds::codm10::CDM_DESCRIZIONE, "CONTRIBUTO AGGIUNTIVO 1%");
    testing::aggiungiRecord("/usr/pag/base/codm10", codice);
    testing::creaArchivio("mapdm", "/usr/lav/base/mapdm");
    std::string m(pds::mapdm::tracciato.lunghezza, ' ');
    pds::setTesto(m.data(), pds::mapdm::MD_TIPO, "A");
    pds::setIntero(m.data(), pds::mapdm::MD_NUMERO, 103);
    pds::setTesto(m.data(), pds::mapdm::MD_DESCRIZIONE, "Contributo aggiuntivo 1%");
    testing::aggiungiRecord("/usr/lav/base/mapdm", m);
    std::string r = testing::CostruttoreRecord("tele_ril")
                        .testo("RIL_TIPO", "A")
                        .intero("RIL_ANNO", 2024)
                        .intero("RIL_MESE", 3)
                        .intero("RIL_NUMERO_POSIZIONE", 1)
                        .intero("RIL_DIPENDENTE", 1)
                        .dati();
    pds::setTesto(r.data(), pds::tele_ril::RIL_CODICE_DEBITO, "M100", 0);
    pds::setDec(r.data(), pds::tele_ril::RIL_IMPORTO_DEBITO, testing::dec("15.00"), 0);
    testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
}

std::string MeseDitta::leggi(const std::string& archivio, const std::string& tipo,
                             const std::string& cf, int elemento, int datiRetributivi) const {
    const pds::Tracciato* t = pds::trovaTracciato(archivio);
    toolbox::AISArchivio a;
    if (!a.OpenTable(
            (archivio == "atele" || archivio == "ced" ? "/usr/lav/base/" : "/usr/lav/0001/") +
                archivio,
            1, 1, 0))
        return {};
    toolbox::AISRecord r(*t);
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    char* d = r.Dati();
    pds::setTesto(d, pds::mtele::MTTR_PER, tipo);
    pds::setIntero(d, pds::mtele::MTMESE, MESE);
    pds::setIntero(d, pds::mtele::MTANNO, ANNO);
    pds::setTesto(d, pds::mtele::MTMATRINPS, POSIZIONE);
    pds::setTesto(d, pds::mtele::MTCFDIP, cf);
    pds::setIntero(d, pds::mtele::MTNUMELE, elemento);
    std::size_t lunghezza = 34;
    if (datiRetributivi >= 0) {
        pds::setIntero(d, pds::tele_r::TRDATRET, datiRetributivi);
        lunghezza = 36;
    }
    const std::string chiave = r.Buffer().substr(0, lunghezza);
    if (r.Requery() != 0 || r.Buffer().compare(0, lunghezza, chiave) != 0) return {};
    return r.Buffer();
}

std::string MeseDitta::leggiAtele() const {
    toolbox::AISArchivio a;
    if (!a.OpenTable("/usr/lav/base/atele", 1, 1, 0)) return {};
    toolbox::AISRecord r(*pds::trovaTracciato("atele"));
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    r.Campo("ATTR")->ImpostaValore("A");
    r.Campo("ATANNO")->ImpostaIntero(ANNO);
    r.Campo("ATMESE")->ImpostaIntero(MESE);
    r.Campo("ATCODAZI")->ImpostaIntero(1);
    r.Campo("ATMATRINPS")->ImpostaValore(POSIZIONE);
    r.Campo("AT_CATEGORIA")->ImpostaValore("P");
    return r.Refresh() == 0 ? r.Buffer() : std::string();
}

void MeseDitta::aggiungiLavoratore(const char* tipo, const char* cf, int elemento,
                                   const char* cognome, const char* nome) {
    EXPECT_EQ(testing::aggiungiRecord("/usr/lav/0001/mtele",
                                      lavoratore(tipo, POSIZIONE, cf, elemento, cognome, nome)),
              0);
}

void MeseDitta::aggiungiRetributivo(const char* cf, int elemento, int datiRetributivi,
                                    const char* contributo) {
    EXPECT_EQ(testing::aggiungiRecord("/usr/lav/0001/tele_r",
                                      retributivo(cf, elemento, datiRetributivi, "1 ", contributo)),
              0);
}

int MeseDitta::conta(const std::string& archivio) const {
    toolbox::AISArchivio a;
    if (!a.OpenTable(
            (archivio == "atele" || archivio == "ced" ? "/usr/lav/base/" : "/usr/lav/0001/") +
                archivio,
            1, 1, 0))
        return -1;
    toolbox::AISRecord r(*pds::trovaTracciato(archivio));
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    int n = 0;
    for (int s = r.Requery(); s == 0; s = r.MoveNext())
        ++n;
    return n;
}

std::unique_ptr<frmLavMenTel> MeseDitta::apriEditor(std::vector<int32_t> ditte) {
    auto editor = std::make_unique<frmLavMenTel>();
    editor->Record(opzioni.get());
    editor->DitteSelezionate(std::move(ditte));
    editor->resize(1100, 700);
    EXPECT_TRUE(editor->Carica());
    editor->show();
    editor->activateWindow();
    QApplication::processEvents();
    return editor;
}

bool MeseDitta::digitaChiave(frmLavMenTel& editor, const std::string& tipo,
                             const std::string& posizione, const std::string& cf, int elemento,
                             int datiRetributivi) {
    auto digita = [&editor](int i, const std::string& testo) {
        ui::KalInput* in = editor.InputChiave(i);
        if (!in->isEnabled()) return;
        in->setText(QString::fromStdString(testo));
        in->Conferma();
    };
    digita(1, tipo);
    digita(0, posizione);
    digita(2, cf);
    digita(3, elemento > 0 ? std::to_string(elemento) : "");
    digita(4, datiRetributivi > 0 ? std::to_string(datiRetributivi) : "");
    return editor.fnControllaChiave();
}

void attendi(int millisecondi) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < millisecondi)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void premi(QWidget& w, int tasto, Qt::KeyboardModifiers modificatori) {
    QKeyEvent evento(QEvent::KeyPress, tasto, modificatori);
    QApplication::sendEvent(&w, &evento);
}

}  // namespace kal::desk::editor::prova
