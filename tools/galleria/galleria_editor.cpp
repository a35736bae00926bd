// The declaration editor: key entry, a loaded employee with his tree of sections, the navigation
// bars and the balancing frame, a collaborator, and the worker sections with a loaded worker.

#include <QApplication>
#include <QWidget>
#include <functional>
#include <vector>

#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/editor/sezioni/assegna_identificativo.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include <QRadioButton>
#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/sezioni/uc_altre_deb_cred.hpp"
#include "filing_desk/editor/sezioni/uc_anag_dipendenti_p.hpp"
#include "filing_desk/editor/sezioni/uc_dati_mittente.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_desk/editor/frm_ex_dmag_trimestre.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/frm_quadratura_azi_cau.hpp"
#include "filing_engine/driver/quadratura_causali.hpp"
#include "filing_desk/editor/uc_grid_ricerca.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"
#include "tools/galleria/editor/galleria_uniemens_cig.hpp"

namespace kal::galleria {

// Opens the section whose tree key is chiave and waits until the editor shows it. The result is
// false both when the tree has no such node and when the section does not appear in time, so
// callers can skip their pictures instead of photographing whatever section was there before.
bool mostraSezione(desk::editor::frmLavMenTel& editor, const char* chiave) {
    QTreeWidgetItem* nodo = editor.NodoDaChiave(chiave);
    if (nodo == nullptr) return false;
    editor.Albero()->setCurrentItem(nodo);
    // The timer can deliver its timeout only while events are processed, so the loop below pumps
    // the queue itself; just sleeping here would leave the editor on its old section.
    editor.tmrTreeView().start();
    // At most 50 rounds, each with up to about 10 ms of event handling and a 10 ms sleep, so a
    // section that never arrives costs roughly half a second to one second before the function
    // gives up.
    for (int i = 0; i < 50; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        const auto* sezione =
            dynamic_cast<const desk::editor::SezioneLavoratore*>(editor.SezioneCorrente());
        // The key doubles as the class name without its prefix: "AnagDipendenti" matches a section
        // that reports "ucAnagDipendenti". The cast above gives null when no section is open or
        // when it is of another kind, and the wait then goes on.
        if (sezione != nullptr && sezione->NomeClasse() == std::string("uc") + chiave) return true;
        // processEvents returns at once when the queue is empty, so without this pause the 50
        // rounds could run out before the timer is due.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

namespace {

// The sections the employee's tree leaves unticked, on the employee's own records.
void fotografaSezioniIsolate(desk::editor::frmLavMenTel& editor,
                             const std::function<void(QWidget&, const QString&)>& fotografa) {
    using desk::editor::RecordEditor;
    // The descriptor supplies the empty records and is also handed to both sections, so it is
    // opened first and lives until the function ends. If it cannot be opened, neither picture is
    // taken and the gallery goes on.
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    auto precedente = pds.RecordVuoto(5);
    // Starting from the loaded employee's own pay buffer keeps his identifying fields in the
    // record; the lines below then overwrite just what turns it into February 2024, the month
    // before the March that the section receives as MeseOpzioni.
    precedente->ImpostaBuffer(editor.RecordDenuncia(RecordEditor::RTele).Buffer());
    precedente->Campo("TRTR_PER")->ImpostaValore("RP");
    precedente->Campo("TRMP_MESE")->ImpostaIntero(2);
    precedente->Campo("TRMP_ANNO")->ImpostaIntero(2024);
    precedente->Campo("TRMP_INQQUA1")->ImpostaValore("2");
    precedente->Campo("TRMP_INQQUA2")->ImpostaValore("F");
    precedente->Campo("TRMP_INQQUA3")->ImpostaValore("I");
    precedente->Campo("TRMP_ORACON")->ImpostaValore("40.00");
    precedente->Campo("TRMP_TIPPAG")->ImpostaValore("M");
    auto retributivo = pds.RecordVuoto(5);
    retributivo->ImpostaBuffer(editor.RecordDenuncia(RecordEditor::RTele).Buffer());
    retributivo->Campo("TRESOTRASPROGR")->ImpostaValore("1250.00");
    // The worker's other items: a debit row and a credit row of the month.
    testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    // One inner list per row, as field and value pairs. The two rows fill different groups of
    // fields, TRVALTD for the debit and TRVALTC for the credit, so the lists have different
    // lengths.
    const std::vector<std::pair<const char*, const char*>> righe[] = {
        {{"TRVTR_PER", "NC"}, {"TRVALTDCAU", "P300"}, {"TRVALTDNUMGG", "3"},
         {"TRVALTDALTIMP", "150.00"}, {"TRVALTDIMPDEB", "45.60"}},
        {{"TRVTR_PER", "OC"}, {"TRVALTCCAU", "L036"}, {"TRVALTCIMP", "82.30"}}};
    for (const auto& campi : righe) {
        auto riga = pds.RecordVuoto(9);
        // Copies the identifying fields from the pay record into their TRV counterparts, for
        // example TRMATRINPS into TRVMATRINPS. The rows must carry the same keys as retributivo,
        // which is the record given to the section that shows them.
        for (const auto& [campo, valore] :
             {std::pair{"TRVANNO", "TRANNO"}, {"TRVMESE", "TRMESE"}, {"TRVMATRINPS", "TRMATRINPS"},
              {"TRVCFDIP", "TRCFDIP"}, {"TRVNUMELE", "TRNUMELE"}, {"TRVDATRET", "TRDATRET"}})
            riga->Campo(campo)->ImpostaValore(retributivo->Campo(valore)->Valore());
        // Both rows get progressive 1; what tells them apart is TRVTR_PER, NC for the debit and OC
        // for the credit.
        riga->Campo("TRVPROREC")->ImpostaIntero(1);
        for (const auto& [campo, valore] : campi)
            riga->Campo(campo)->ImpostaValore(valore);
        testing::aggiungiRecord("/usr/lav/0001/tele_rv", riga->Buffer());
    }
    // Round 0 shows the previous month's section on precedente, round 1 the other debits and
    // credits on retributivo. Each round has a bare window of its own as host, since these
    // sections are shown without the editor around them.
    for (int quale = 0; quale < 2; ++quale) {
        QWidget finestra;
        finestra.resize(900, 640);
        // Declared after finestra so that it is destroyed first. The section becomes a child of
        // the window, and a Qt parent deletes the children it still has: with the order reversed,
        // the section would be deleted twice.
        std::unique_ptr<desk::editor::SezioneLavoratore> sezione;
        if (quale == 0) {
            auto p = std::make_unique<desk::editor::ucAnagDipendenti_P>();
            p->ImpostaProprieta("RecordMTele", &editor.RecordDenuncia(RecordEditor::MTele));
            p->ImpostaProprieta("MeseOpzioni", int32_t{3});
            // The section gets a plain pointer while precedente keeps the ownership; the record is
            // declared outside the loop and so outlives the section.
            p->IUCGest_Record(precedente.get());
            sezione = std::move(p);
        } else {
            sezione = std::make_unique<desk::editor::ucAltreDebCred>();
            sezione->IUCGest_Record(retributivo.get());
        }
        // From here on the setup is the same for both sections: variable, descriptor and company
        // first, then the parent, and the controls are attached last, when the record and
        // descriptor they work on are in place.
        sezione->IUCGest_ImVar(1);
        sezione->IUCGest_myPds(&pds);
        sezione->CodiceAzienda(1);
        sezione->setParent(&finestra);
        sezione->resize(900, 640);
        sezione->IUCGest_sbAttachDetachCtls(true);
        sezione->show();
        finestra.show();
        fotografa(finestra, quale == 0 ? QStringLiteral("sezione_mese_precedente")
                                       : QStringLiteral("sezione_altre_debito_credito"));
        // Detaches the controls while the section, its record and the descriptor still exist; all
        // three are gone soon after.
        sezione->IUCGest_sbAttachDetachCtls(false);
    }
}

// The company reconciliation of March over two workers' reconciliation records.
void fotografaQuadraturaAziendale(desk::editor::prova::MeseDitta& mese,
                                  shell::ClsClientApplication& contesto,
                                  const std::function<void(QWidget&, const QString&)>& fotografa) {
    // The two base folders are made before the archives that go into them. The one under /usr/pag
    // is used again by fotografaQuadraturaCausali, which puts its inps archive there without
    // creating the folder itself.
    for (const char* c : {"/usr/pag/base", "/usr/lav/base"})
        mese.radice.cartellaDati(c);
    testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
    testing::creaArchivio("tsub_ril", "/usr/lav/0001/tsub_ril");
    testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    // The archive codtele uses the codm10 layout too; it is created here and gets no records in
    // this function.
    testing::creaArchivio("codm10", "/usr/lav/base/codtele");
    const std::pair<const char*, const char*> codici[] = {
        {"M202", "CONTRIBUTO APPRENDISTI"}, {"L551", "CONGUAGLIO CASSA INTEGRAZIONE"}};
    for (const auto& [codice, descrizione] : codici) {
        // These records are built by hand on a blank buffer of exactly the layout's length, so the
        // fields that are not set below stay filled with spaces.
        std::string r(pds::codm10::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
        pds::setTesto(r.data(), pds::codm10::CDM_DESCRIZIONE, descrizione);
        pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 1);
        testing::aggiungiRecord("/usr/pag/base/codm10", r);
    }
    struct Riga {
        int lavoratore;
        const char *debito, *importo, *credito, *importoCredito;
    };
    // The debit code is four bytes long: the characters 1 and 0, a byte of value 2 and a blank.
    // The two debits add up to 2191.55 (1203.40 + 988.15).
    const Riga righe[] = {{1, "10\x02 ", "1203.40", "L551", "212.35"},
                          {2, "10\x02 ", "988.15", "M202", "0"}};
    for (const Riga& g : righe) {
        std::string r = testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", 2024)
                            .intero("RIL_MESE", 3)
                            .intero("RIL_NUMERO_POSIZIONE", 1)
                            .intero("RIL_DIPENDENTE", g.lavoratore)
                            .dati();
        pds::setTesto(r.data(), pds::tele_ril::RIL_CODICE_DEBITO, std::string_view(g.debito, 4), 0);
        pds::setDec(r.data(), pds::tele_ril::RIL_IMPORTO_DEBITO, testing::dec(g.importo), 0);
        // An importoCredito of "0" means no credit at all: neither the code nor the amount is
        // written, so the M202 of worker 2 never reaches the archive and 212.35 is the one credit
        // of the two records. Wrapping the value in a string_view compares the text and not the
        // pointers.
        if (std::string_view(g.importoCredito) != "0") {
            pds::setTesto(r.data(), pds::tele_ril::RIL_CODICE, g.credito, 0);
            pds::setDec(r.data(), pds::tele_ril::RIL_IMPORTO, testing::dec(g.importoCredito), 0);
        }
        testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
    }
    // The window is given the address of this record, so the record is declared before the window
    // and outlives it.
    toolbox::AISRecord atele(*pds::trovaTracciato("atele"));
    atele.ImpostaBuffer(mese.leggiAtele());
    desk::editor::frmQuadraturaAzi finestra;
    // The record, the options, the application context and the company number are all set before
    // Carica, which loads the window from them.
    finestra.Record(&atele);
    finestra.RecordOpzioni(mese.opzioni.get());
    finestra.ChildApp(&contesto);
    finestra.CodiceAzienda(1);
    finestra.Carica();
    finestra.show();
    fotografa(finestra, QStringLiteral("quadratura_aziendale"));
    // The detail of the month's total contribution: the two employees' shares.
    desk::editor::impostaEsecuzioneFinestreQuadratura([&fotografa](QDialog& dettaglio) {
        dettaglio.show();
        fotografa(dettaglio, QStringLiteral("quadratura_aziendale_dettaglio"));
    });
    // The detail button works on the list's selection, so the row is chosen before the click.
    finestra.Lista()->SelectRow(1);
    finestra.PulsanteDettaglio()->click();
    // The replacement is kept outside this function and holds fotografa by reference, so it is
    // cleared before returning; left in place, it could be called later with a reference that is
    // no longer valid.
    desk::editor::impostaEsecuzioneFinestreQuadratura({});
    finestra.close();
}

// The same month broken down by cause: the two employees' causes by their grouping codes.
void fotografaQuadraturaCausali(desk::editor::prova::MeseDitta& mese,
                                shell::ClsClientApplication& contesto,
                                const std::function<void(QWidget&, const QString&)>& fotografa) {
    // This function adds to what fotografaQuadraturaAziendale left in the same fixture: it appends
    // to tele_ril without creating it and counts on the debits of workers 1 and 2 already there.
    // It must therefore run second.
    mese.radice.cartellaDati("/usr/pag/0001");
    testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    testing::creaArchivio("inps", "/usr/pag/base/inps");
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    testing::aggiungiRecord("/usr/pag/base/inps",
                            testing::CostruttoreRecord("inps")
                                .testo("IN_TIPO", "A")
                                .intero("IN_DITTA", 1)
                                .intero("IN_NUMERO", 1)
                                .testo("IN_CODICE", desk::editor::prova::POSIZIONE)
                                .dati());
    // The numbers 1 and 2 are those stored as RIL_DIPENDENTE in the reconciliation records. The
    // dip records tie each number to a tax code, which is how a reconciliation row can be matched
    // to the person declared in the month.
    const std::pair<int, const char*> dipendenti[] = {{1, desk::editor::prova::CF_DIPENDENTE},
                                                      {2, desk::editor::prova::CF_NUOVO}};
    for (const auto& [numero, codiceFiscale] : dipendenti)
        testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                         .testo("DIP_TIPO", "A")
                                                         .intero("DIP_NUMERO", numero)
                                                         .intero("DIP_ANNO", 2024)
                                                         .testo("DIP_CODICE_LAVORATORE",
                                                                codiceFiscale)
                                                         .dati());
    // The second person has to exist in the month's declaration too, so a worker and a pay record
    // are added under the same tax code as employee 2. The fixture is shared, so she stays there
    // for the scenes that follow.
    mese.aggiungiLavoratore("DC", desk::editor::prova::CF_NUOVO, 1, "BIANCHI", "LAURA");
    mese.aggiungiRetributivo(desk::editor::prova::CF_NUOVO, 1, 1, "658.35");
    // The contribution of the new employee's element 1, in a second record of hers.
    const std::pair<int, const char*> contributi[] = {{2, "658.35"}};
    for (const auto& [lavoratore, importo] : contributi) {
        std::string r = testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", 2024)
                            .intero("RIL_MESE", 3)
                            .intero("RIL_NUMERO_POSIZIONE", 1)
                            .intero("RIL_PARAMETRO_1", 1)
                            .intero("RIL_DIPENDENTE", lavoratore)
                            .dati();
        pds::setTesto(r.data(), pds::tele_ril::RIL_CODICE_DEBITO, std::string_view("10\x01 ", 4),
                      0);
        pds::setDec(r.data(), pds::tele_ril::RIL_IMPORTO_DEBITO, testing::dec(importo), 0);
        testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
    }
    // Connects the fixture's routine table to the engine's own functions for the temporary file
    // and its totals. This is done before the window exists, so the table is complete by the time
    // Carica runs.
    mese.routine.QuadraturaAziCau_fnFileTempCreaW32 = &QuadraturaAziCau_fnFileTempCreaW32;
    mese.routine.QuadraturaAziCau_fnFileTempScriviW32 = &QuadraturaAziCau_fnFileTempScriviW32;
    mese.routine.QuadraturaAziCau_fnElaboraTotaliW32 = &QuadraturaAziCau_fnElaboraTotaliW32;
    mese.routine.QuadraturaAziCau_sbFileTempCancellaW32 = &QuadraturaAziCau_sbFileTempCancellaW32;
    toolbox::AISRecord atele(*pds::trovaTracciato("atele"));
    // The company record is read again instead of being passed on from the previous scene, so it
    // reflects the fixture as it stands after the additions above.
    atele.ImpostaBuffer(mese.leggiAtele());
    desk::editor::frmQuadraturaAziCau finestra;
    finestra.Record(&atele);
    finestra.RecordOpzioni(mese.opzioni.get());
    finestra.ChildApp(&contesto);
    finestra.CodiceAzienda(1);
    finestra.Carica();
    finestra.show();
    fotografa(finestra, QStringLiteral("quadratura_aziendale_causali"));
    finestra.close();
}

}  // namespace

// Takes the gallery's editor pictures one scene after another, passing each widget to fotografa
// with the name of its picture. The widgets live only until their block ends, so the callback must
// finish capturing before it returns and must not keep the reference. The scenes share one fixture
// and its archives, so records written by one are still there for the next: moving a block can
// change later pictures or take away what they need.
void fotografaEditore(const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    shell::ClsClientApplication contesto;
    {
        // The section search beside the tree, over an index of the employees' kind.
        std::filesystem::create_directories(mese.radice.programmi() + "/wlav");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the editor is opened. Binary mode keeps the CR LF pairs exactly as
        // written. Each row holds a tree path, the section key after the tilde, a field label and
        // a number.
        std::ofstream(mese.radice.programmi() + "/wlav/lavmente_D.srch", std::ios::binary)
            << "@STRINGS\r\n"
               "Denunce individuali~AnagDipendenti|Tipo contribuzione|1\r\n"
               "Denunce individuali~AnagDipendenti|Tipo assunzione|1\r\n"
               "Denunce individuali\\Dati retributivi~DatiRetributivi|Tipo lavoratore|1\r\n"
               "Denunce individuali\\Dati retributivi\\Altre debito/credito~AltreDebCred|"
               "Causale|1\r\n"
               "Denunce individuali\\Mese precedente~AnagDipendenti_P|Tipo paga|1\r\n";
        auto editor = mese.apriEditor();
        editor->ClsChildApp(&contesto);
        editor->resize(1280, 760);
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "D", desk::editor::prova::POSIZIONE,
                                                     desk::editor::prova::CF_DIPENDENTE, 1, 2);
        editor->sbApriRicerca();
        // Four of the five labels in the index begin with "Tipo"; the fifth, "Causale", does not
        // contain the searched text.
        editor->GrigliaRicerca()->Cerca("tipo");
        fotografa(*editor, QStringLiteral("editor_ricerca_sezioni"));
        editor->sbChiudiRicerca();
    }
    {
        // Opened by link: the window's own toolbar above the company header.
        auto editor = mese.apriEditor();
        // Set before the key is typed, so the employee is loaded into a window that already knows
        // it was opened by link.
        editor->setByLink(true);
        editor->resize(editor->minimumSize());
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "D", desk::editor::prova::POSIZIONE,
                                                     desk::editor::prova::CF_DIPENDENTE, 1, 2);
        fotografa(*editor, QStringLiteral("editor_per_collegamento"));
    }
    // These two calls must stay in this order: the second relies on archives, records and a folder
    // made by the first.
    fotografaQuadraturaAziendale(mese, contesto, fotografa);
    fotografaQuadraturaCausali(mese, contesto, fotografa);
    {
        // The first quarter of a farm worker on a fixed-term contract.
        testing::creaArchivio("exdmag", "/usr/lav/0001/exdmag");
        const char* cida = "0123456789";
        // Month, days and pay. The pay is the days times the daily 69.40 written below: 22 days
        // give 1526.80, 20 give 1388.00 and 21 give 1457.40, so the quarter comes to 63 days and
        // 4372.20. Change the days and the pay together.
        const std::tuple<int, const char*, const char*> righe[] = {
            {1, "22", "1526.80"}, {2, "20", "1388.00"}, {3, "21", "1457.40"}};
        for (const auto& [m, giorni, paga] : righe)
            testing::aggiungiRecord("/usr/lav/0001/exdmag",
                                    testing::CostruttoreRecord("exdmag")
                                        .intero("EXD_ANNO", 2024)
                                        .intero("EXD_MESE", m)
                                        .testo("EXD_POSIZIONE", cida)
                                        .testo("EXD_LAVORATORE", desk::editor::prova::CF_NUOVO)
                                        .intero("EXD_PROGRESSIVO", 1)
                                        .intero("EXD_PROGRESSIVO_2", 1)
                                        .testo("EXD_LETTERA", "0")
                                        .testo("DMAGR_ZONAT", "03")
                                        .testo("DMAGR_TIPCONTRC", "C01")
                                        .testo("DMAGR_ISTAT", "015146")
                                        .decimale("DMAGR_GIORNI", giorni)
                                        .decimale("DMAGR_RETEGI12", "69.40")
                                        .decimale("DMAGR_RETRIB", paga)
                                        .dati());
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        // The position and tax code typed here are those stored in the three exdmag records; with
        // another key the quarter would not find them.
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "M", cida,
                                                     desk::editor::prova::CF_NUOVO, 0, 0);
        editor->RecordDenuncia(desk::editor::RecordEditor::MTele)
            .Campo("DMAGD_TIPMAN")
            ->ImpostaValore("1");
        // A plain pointer to a window that the editor provides: it is not deleted here and is used
        // only while the editor is alive.
        desk::editor::frmExDmagTrimestre* trimestre = editor->Trimestre();
        trimestre->MyShow(false);
        trimestre->AggiornaBrowselite();
        fotografa(*trimestre, QStringLiteral("riepilogo_trimestre_ex_dmag"));
        trimestre->MyShow(true);
    }
    {
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        // Taken before any key is typed, so it shows the editor with no worker loaded.
        fotografa(*editor, QStringLiteral("editor_selezione"));
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "D", desk::editor::prova::POSIZIONE,
                                                     desk::editor::prova::CF_DIPENDENTE, 1, 2);
        fotografa(*editor, QStringLiteral("editor_dipendente_variazione"));
        // The element's first pay data, reached with the navigation bar: the labels beside the
        // bars and the position's balancing frame below the tree.
        editor->Execute("PREVIOUS");
        fotografa(*editor, QStringLiteral("editor_dipendente_navigazione"));
        // Works on the pay and worker records of this editor, so it has to be called while the
        // employee is loaded and before the editor goes out of scope.
        fotografaSezioniIsolate(*editor, fotografa);
    }
    // Each section in an editor of its own: leaving a section would check it first.
    {
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "D", desk::editor::prova::POSIZIONE,
                                                     desk::editor::prova::CF_DIPENDENTE, 1, 2);
        if (mostraSezione(*editor, "AnagDipendenti")) {
            fotografa(*editor, QStringLiteral("sezione_denunce_individuali"));
            // SezioneCorrente is not null here, because mostraSezione returned true only after
            // finding the section. The tabs are looked up by object name, and without them just
            // the first picture is taken.
            auto* schede = editor->SezioneCorrente()->findChild<QTabWidget*>("SSTab");
            if (schede != nullptr) {
                // The tabs are chosen by position, so reordering them in the section would put the
                // wrong content under these picture names without any error.
                schede->setCurrentIndex(1);
                fotografa(*editor, QStringLiteral("sezione_denunce_individuali_2"));
                schede->setCurrentIndex(2);
                fotografa(*editor, QStringLiteral("sezione_cig_pregressa"));
            }
        }
    }
    {
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "D", desk::editor::prova::POSIZIONE,
                                                     desk::editor::prova::CF_DIPENDENTE, 1, 2);
        if (mostraSezione(*editor, "ContribAggiuntiva"))
            fotografa(*editor, QStringLiteral("sezione_contribuzione_aggiuntiva"));
    }
    // The pay data of the month and of the month before: the pay inputs, and the weeks of March
    // and February 2024 (the third partly paid for two days of sickness).
    for (const char* chiave : {"DatiRetributivi", "DatiRetributivi_P"}) {
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "D", desk::editor::prova::POSIZIONE,
                                                     desk::editor::prova::CF_DIPENDENTE, 1, 2);
        const bool corrente = std::string(chiave) == "DatiRetributivi";
        // A reference to the editor's own record, not a copy: what is written below changes the
        // data that the section shows. That is why the fields are filled before mostraSezione
        // opens it.
        toolbox::AISRecord& paga = editor->RecordDenuncia(
            corrente ? desk::editor::RecordEditor::RTele : desk::editor::RecordEditor::RTeleP);
        // March 2024 has the weeks 9 to 14, February the weeks 5 to 9.
        for (int w = 1; w <= (corrente ? 6 : 5); ++w) {
            // The base is one less than the first week because w starts from 1: for March 8 + 1 =
            // 9 up to 8 + 6 = 14, for February 4 + 1 = 5 up to 4 + 5 = 9. The third entry, week 11
            // or week 7, is the one with cover type 2.
            paga.Campo("TRPROSET" + std::to_string(w))->ImpostaIntero((corrente ? 8 : 4) + w);
            paga.Campo("TRTIPCOP" + std::to_string(w))->ImpostaValore(w == 3 ? "2" : "X");
        }
        // Both events belong to the third entry, the same one that was given cover type 2 in the
        // loop; moving one means moving the other.
        paga.Campo("TRCODEVE3_1")->ImpostaValore("MAL");
        paga.Campo("TRCODEVE3_2")->ImpostaValore("MAL");
        // Filled in only when the fixture left it empty, so a worker type that is already there is
        // kept.
        if (paga.Campo("TRRTIPLAV")->Vuoto()) paga.Campo("TRRTIPLAV")->ImpostaValore("0");
        if (corrente) {
            // A correction of November 2023: base and contribution owed on a late bonus.
            toolbox::AISRecord& r2 = editor->RecordDenuncia(desk::editor::RecordEditor::TelR2);
            r2.Campo("TR2RETCONTRAN1")->ImpostaIntero(2023);
            r2.Campo("TR2RETCONTRME1")->ImpostaIntero(11);
            // The contribution is 33 per cent of the base: 850.00 x 0.33 = 280.50. Keep the two
            // amounts in step.
            r2.Campo("TR2RETCONTRIMP1")->ImpostaValore("850.00");
            r2.Campo("TR2RETCONTRDEB1")->ImpostaValore("280.50");
        }
        // The month before is declared only when its nodes are ticked.
        if (!corrente)
            for (const char* nodo : {"AnagDipendenti_P", "DatiRetributivi_P"})
                if (QTreeWidgetItem* n = editor->NodoDaChiave(nodo))
                    n->setCheckState(0, Qt::Checked);
        if (!mostraSezione(*editor, chiave)) continue;
        const QString nome = corrente ? QStringLiteral("sezione_dati_retributivi")
                                      : QStringLiteral("sezione_dati_retributivi_mese_precedente");
        fotografa(*editor, nome);
        if (auto* schede = editor->SezioneCorrente()->findChild<QTabWidget*>("SSTab")) {
            schede->setCurrentIndex(1);
            fotografa(*editor, nome + QStringLiteral("_settimane"));
            schede->setCurrentIndex(2);
            fotografa(*editor, nome + QStringLiteral("_calendario"));
            schede->setCurrentIndex(3);
            fotografa(*editor, nome + QStringLiteral("_eventi_cig"));
            // The fifth tab is photographed for the current month only, the one case in which the
            // correction of November 2023 was filled in above.
            if (corrente) {
                schede->setCurrentIndex(4);
                fotografa(*editor, nome + QStringLiteral("_rettifiche"));
            }
        }
    }
    {
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        // A collaborator is keyed with an empty position: the tax code alone identifies him here.
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "C", "",
                                                     desk::editor::prova::CF_COLLABORATORE, 1, 0);
        fotografa(*editor, QStringLiteral("editor_collaboratore"));
        if (mostraSezione(*editor, "AnagCollaboratori"))
            fotografa(*editor, QStringLiteral("sezione_collaboratori"));
    }
    // The company data: the contribution characteristics of an employee's position, the postal
    // and ISTAT codes of a collaborator's.
    for (const char* tipo : {"D", "C"}) {
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        // chiave types differ in more than the letter: an employee is keyed with the position and
        // a last number of 2, a collaborator with an empty position and 0.
        const bool dipendente = std::string(tipo) == "D";
        desk::editor::prova::MeseDitta::digitaChiave(
            *editor, tipo, dipendente ? desk::editor::prova::POSIZIONE : "",
            dipendente ? desk::editor::prova::CF_DIPENDENTE : desk::editor::prova::CF_COLLABORATORE,
            1, dipendente ? 2 : 0);
        // The company record is changed after the key has been entered and before the section
        // opens, so the section is built on the values written here.
        toolbox::AISRecord& azienda = editor->RecordDenuncia(desk::editor::RecordEditor::ATele);
        if (dipendente) {
            azienda.Campo("ATCODAUT1")->ImpostaValore("9R");
            azienda.Campo("ATCSC1")->ImpostaValore("70201");
        } else {
            azienda.Campo("ATCAP")->ImpostaValore("20121");
            azienda.Campo("ATISTAT")->ImpostaValore("702200");
        }
        if (mostraSezione(*editor, "DatiAzienda"))
            fotografa(*editor, dipendente ? QStringLiteral("sezione_dati_azienda")
                                          : QStringLiteral("sezione_dati_azienda_collaboratori"));
    }
    // The row dialogs of the pay variations and of the additional information.
    {
        // Each record in this block is declared before the dialog that receives its address, so it
        // is still alive when the dialog is destroyed. The rows exist only in memory and no
        // archive is written.
        toolbox::AISRecord inclusa(*pds::trovaLayout(9));
        inclusa.Campo("TRVVRCAUS")->ImpostaValore("AUMIMP");
        inclusa.Campo("TRV_ANNO")->ImpostaIntero(2023);
        inclusa.Campo("TRVDAL")->ImpostaIntero(11);
        inclusa.Campo("TRVVRIMPO")->ImpostaValore("240");
        desk::editor::frmVariazioneRetributiva d;
        d.Record(&inclusa);
        d.Form_Load();
        fotografa(d, QStringLiteral("riga_variabile_inclusa"));
        toolbox::AISRecord esclusa(*pds::trovaLayout(9));
        esclusa.Campo("TRVVRCAUS")->ImpostaValore("FERIE");
        desk::editor::frmVariazioneRetributiva2 d2;
        d2.Record(&esclusa);
        fotografa(d2, QStringLiteral("riga_variabile_esclusa"));
        toolbox::AISRecord informazione(*pds::trovaLayout(36));
        informazione.Campo("TRVKINFOCAUS")->ImpostaValore("0035");
        informazione.Campo("TRVKINFOANNO")->ImpostaIntero(2024);
        informazione.Campo("TRVKINFOMESE")->ImpostaIntero(3);
        informazione.Campo("TRVKINFOIMPO")->ImpostaValore("137.50");
        desk::editor::frmInsModInfoAgg d3;
        d3.Record(&informazione);
        d3.Form_Load();
        fotografa(d3, QStringLiteral("riga_informazione_aggiuntiva"));
        toolbox::AISRecord calendario;
        // The record starts without a layout; this call gives it the fields of the daily calendar,
        // so it must come before the dialog receives the record.
        desk::sbDefinisciRecordCalendarioGiornaliero(calendario);
        desk::editor::frmAssegIdentEv congedo;
        congedo.RecCalGio(&calendario);
        // Day 30 is the last day of November 2024. If the month is changed, this day must change
        // with it.
        congedo.GGFine(30);
        congedo.Mese(11);
        congedo.Anno(2024);
        congedo.CodAzi(1);
        congedo.Form_Load();
        fotografa(congedo, QStringLiteral("assegnazione_data_inizio_congedo"));
        // The same dialog is photographed twice; checking the option runs its connected handlers
        // at once, so the second picture shows the form after the switch.
        congedo.OptTipo(2)->setChecked(true);
        fotografa(congedo, QStringLiteral("assegnazione_data_inizio_congedo_calendario"));
    }
    // The sender data of an employee's month, on the editor's sender and company records.
    {
        using desk::editor::RecordEditor;
        // This editor is never photographed, so it is not resized. It serves as the owner of the
        // sender and company records, and must outlive the section that points to them.
        auto editor = mese.apriEditor();
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "D", desk::editor::prova::POSIZIONE,
                                                     desk::editor::prova::CF_DIPENDENTE, 1, 2);
        toolbox::AISRecord& mittente = editor->RecordDenuncia(RecordEditor::Ced);
        mittente.Campo("CDCF_PI")->ImpostaValore("01234567890");
        mittente.Campo("CDRAG")->ImpostaValore("STUDIO PAGHE ASSOCIATO");
        mittente.Campo("CDMITTIP")->ImpostaIntero(2);
        mittente.Campo("CDCFRESPTRAS")->ImpostaValore("BNCLRA70D45F205X");
        mittente.Campo("CDSEDEINPS")->ImpostaValore("4900");
        mittente.Campo("CDDESCINPS")->ImpostaValore("MILANO NORD");
        toolbox::PdsDescrittore pds;
        // Without the descriptor the section cannot be set up, and its picture is left out.
        if (pds.ApriDescrittore("lavmente")) {
            QWidget finestra;
            finestra.resize(900, 640);
            desk::editor::ucDatiMittente sezione;
            sezione.ImpostaProprieta("RecATele", &editor->RecordDenuncia(RecordEditor::ATele));
            sezione.IUCGest_Record(&mittente);
            sezione.IUCGest_ImVar(1);
            sezione.IUCGest_myPds(&pds);
            sezione.CodiceAzienda(1);
            sezione.setParent(&finestra);
            sezione.resize(900, 640);
            sezione.IUCGest_sbAttachDetachCtls(true);
            sezione.show();
            finestra.show();
            fotografa(finestra, QStringLiteral("sezione_dati_mittente"));
            sezione.IUCGest_sbAttachDetachCtls(false);
            // The section is a local object, so the window must not own it when it is destroyed.
            // Taking it out of the window makes this hold whatever the order of the two
            // declarations.
            sezione.setParent(nullptr);
        }
    }
    // The company declaration of the position: its fields, its other items, its CIG adjustments.
    {
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        // A company declaration is keyed by type A and the position, with no tax code, because it
        // does not concern a single worker.
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "A", desk::editor::prova::POSIZIONE,
                                                     "", 0, 0);
        if (mostraSezione(*editor, "DenunciaAziendale")) {
            fotografa(*editor, QStringLiteral("sezione_denuncia_aziendale"));
            // mostraSezione has already made this same cast with success; it is repeated to reach
            // Schede, which gives the tabs without a search by object name.
            if (auto* sezione =
                    dynamic_cast<desk::editor::SezioneLavoratore*>(editor->SezioneCorrente())) {
                // Tabs 4 and 6, counted from zero, are the fifth and the seventh; as above, the
                // picture names depend on this order.
                sezione->Schede()->setCurrentIndex(4);
                fotografa(*editor, QStringLiteral("sezione_denuncia_aziendale_altre_partite"));
                sezione->Schede()->setCurrentIndex(6);
                fotografa(*editor, QStringLiteral("sezione_denuncia_aziendale_conguagli_cig"));
            }
        }
    }
}

}  // namespace kal::galleria
