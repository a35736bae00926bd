// The gallery's picture of the contracts Mario Rossi was employed under in March 2024 (position
// 1234567890, element 1): contract AP000123 with two contractors, 01234567897 and 09876543217,
// and AP000124 with one, 12345678903, the first row current; and his family allowances of March
// 2024, exposed among the pay data's additional information since July 2020: the credit item
// "0035" of 37.50 from before, "Nuovo" disabled and the current allowances typed in (37.50); and
// his sickness of March 2024: 6 days of indemnity, credit item "M100" of 330.00 (55.00 a day)
// beside the sickness indemnity total of 330.00.

#include <QWidget>
#include <functional>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/uc_gest_appalti.hpp"
#include "filing_desk/editor/sezioni/uc_gestione_anf.hpp"
#include "filing_desk/editor/sezioni/uc_malattia_maternita.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::galleria {

// Photographs three editor sections for one worker, storing in tele_rv the rows each is to show
// before it is attached. Two records run through the whole function: teleR, the worker's record
// that every section is bound to and that gains fields on the way, and riga, which is emptied and
// refilled for each stored row. Each section follows the same path: mode, record, descriptor and
// company code, then attach, show, picture, detach and terminate. A failed open or a null record
// ends the function, leaving out the pictures still to come.
void fotografaSezioniGestioniIndividuali(
    const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    auto teleR = pds.RecordVuoto(5);
    auto riga = pds.RecordVuoto(9);
    if (teleR == nullptr || riga == nullptr) return;
    // These fields identify the worker's element, and the rows stored below repeat the same
    // period, position, worker, element and TRVDATRET. A row with other values would belong to
    // another element. This record gets no archive number and is not saved here.
    for (const auto& [campo, valore] : {std::pair{"TRTR_PER", "RC"},
                                        {"TRANNO", "2024"},
                                        {"TRMESE", "3"},
                                        {"TRMATRINPS", desk::editor::prova::POSIZIONE},
                                        {"TRCFDIP", "RSSMRA80A01H501U"},
                                        {"TRNUMELE", "1"},
                                        {"TRDATRET", "1"}})
        teleR->Campo(campo)->ImpostaValore(valore);
    testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    {
        // The braces end the archive object's life once the rows are stored, before the section is
        // created. The later blocks do the same.
        toolbox::AISArchivio teleRv;
        if (!teleRv.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0)) return;
        riga->ImpostaNumeroArchivio(teleRv.NumeroArchivio());
        struct Appalto {
            const char* progressivo;
            const char* identificativo;
            const char* appaltatore1;
            const char* appaltatore2;
        };
        for (const Appalto& a : {Appalto{"1", "AP000123", "01234567897", "09876543217"},
                                 Appalto{"2", "AP000124", "12345678903", ""}}) {
            // The record is reused, so it is emptied to keep the previous contract's values out of
            // the next one, and the key fields have to be set again on each pass. The archive
            // number is set once before the loop, so the code counts on Svuota leaving it in
            // place.
            riga->Svuota();
            for (const auto& [campo, valore] :
                 {std::pair{"TRVTR_PER", "ZC"},
                  {"TRVANNO", "2024"},
                  {"TRVMESE", "3"},
                  {"TRVMATRINPS", desk::editor::prova::POSIZIONE},
                  {"TRVCFDIP", "RSSMRA80A01H501U"},
                  {"TRVNUMELE", "1"},
                  {"TRVDATRET", "1"},
                  {"TRVPROREC", a.progressivo},
                  {"TRVAPPIDENTIF", a.identificativo},
                  {"TRVAPPCODFIS1", a.appaltatore1},
                  {"TRVAPPCODFIS2", a.appaltatore2}})
                riga->Campo(campo)->ImpostaValore(valore);
            // The two rows have the same key values except TRVPROREC, 1 and then 2, which keeps
            // them apart in the table.
            riga->Save(2);
        }
    }
    auto appalti = desk::editor::fnNuovaSezioneGestAppalti();
    appalti->IUCGest_ImVar(1);
    appalti->IUCGest_Record(teleR.get());
    appalti->IUCGest_myPds(&pds);
    appalti->CodiceAzienda(1);
    // Attaching comes after the record, the descriptor and the company code, in the order the
    // section interface lays down, so the section has them when it connects its controls.
    appalti->IUCGest_sbAttachDetachCtls(true);
    appalti->resize(640, 360);
    appalti->show();
    // Makes contract AP000123 the current row before the picture is taken.
    appalti->Elenco(0).lista->SelectRow(1);
    fotografa(*appalti, QStringLiteral("ucGestAppalti"));
    appalti->IUCGest_sbAttachDetachCtls(false);
    appalti->IUCGest_TerminaUSC();

    {
        toolbox::AISArchivio teleRv;
        if (!teleRv.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0)) return;
        // The earlier archive object is gone, so riga needs the number of the newly opened one
        // before it is saved again.
        riga->ImpostaNumeroArchivio(teleRv.NumeroArchivio());
        riga->Svuota();
        // TRVTR_PER "IC" separates this row from the contracts, stored as "ZC" in the same table;
        // progressive 1 can therefore be used again.
        for (const auto& [campo, valore] : {std::pair{"TRVTR_PER", "IC"},
                                            {"TRVANNO", "2024"},
                                            {"TRVMESE", "3"},
                                            {"TRVMATRINPS", desk::editor::prova::POSIZIONE},
                                            {"TRVCFDIP", "RSSMRA80A01H501U"},
                                            {"TRVNUMELE", "1"},
                                            {"TRVDATRET", "1"},
                                            {"TRVPROREC", "1"},
                                            {"TRVANFCRECAU", "0035"},
                                            {"TRVANFCREIMP", "37.50"}})
            riga->Campo(campo)->ImpostaValore(valore);
        riga->Save(2);
    }
    // The current allowances equal the stored credit of 37.50. They are set in memory before the
    // section is bound to the record.
    teleR->Campo("TRANFCREASSCOR")->ImpostaValore("37.50");
    desk::editor::RoutineEditor routine;
    routine.fnNuovaEsposizioneANF_DaLuglio2020_W32 = &fnNuovaEsposizioneANF_DaLuglio2020_W32;
    // The section reaches the exposure routine through this shared pointer, so it is installed
    // before the section is created. It points to a local object and must not outlast it.
    desk::editor::impostaRoutineEditor(&routine);
    {
        auto mtele = pds.RecordVuoto(4);
        if (mtele == nullptr) return;
        // The inner scope destroys the section and its second record before the routines are
        // withdrawn below.
        desk::editor::ucGestioneANF anf;
        anf.IUCGest_ImVar(1);
        anf.IUCGest_Record(teleR.get());
        anf.ImpostaProprieta("RecordMTele", mtele.get());
        anf.IUCGest_myPds(&pds);
        anf.CodiceAzienda(1);
        anf.IUCGest_sbAttachDetachCtls(true);
        anf.resize(640, 560);
        anf.show();
        fotografa(anf, QStringLiteral("ucGestioneANF"));
        anf.IUCGest_sbAttachDetachCtls(false);
        anf.IUCGest_TerminaUSC();
    }
    // Withdraws the pointer while the local routine object still exists, so the sickness section
    // that follows runs without it.
    desk::editor::impostaRoutineEditor(nullptr);

    {
        toolbox::AISArchivio teleRv;
        if (!teleRv.OpenTable("/usr/lav/0001/tele_rv", 3, 2, 0)) return;
        riga->ImpostaNumeroArchivio(teleRv.NumeroArchivio());
        riga->Svuota();
        // A third row type, "EC", again with progressive 1. Its 330.00 is 6 days x 55.00 and is
        // written out, not computed.
        for (const auto& [campo, valore] : {std::pair{"TRVTR_PER", "EC"},
                                            {"TRVANNO", "2024"},
                                            {"TRVMESE", "3"},
                                            {"TRVMATRINPS", desk::editor::prova::POSIZIONE},
                                            {"TRVCFDIP", "RSSMRA80A01H501U"},
                                            {"TRVNUMELE", "1"},
                                            {"TRVDATRET", "1"},
                                            {"TRVPROREC", "1"},
                                            {"TRVMALCRECAU", "M100"},
                                            {"TRVMALCREIMP", "330.00"}})
            riga->Campo(campo)->ImpostaValore(valore);
        riga->Save(2);
    }
    // Must agree with the credit just stored, 330.00. The record was never emptied, so it still
    // carries the 37.50 of the family allowances as well.
    teleR->Campo("TRMALCREIND")->ImpostaValore("330.00");
    // A new record is needed because the one of the allowances ended with its scope. It is
    // declared before the section, so it outlives it.
    auto mtele = pds.RecordVuoto(4);
    if (mtele == nullptr) return;
    desk::editor::ucMalattiaMaternita malattia;
    malattia.IUCGest_ImVar(1);
    malattia.IUCGest_Record(teleR.get());
    malattia.ImpostaProprieta("RecordMTele", mtele.get());
    malattia.IUCGest_myPds(&pds);
    malattia.CodiceAzienda(1);
    malattia.IUCGest_sbAttachDetachCtls(true);
    malattia.resize(640, 640);
    malattia.show();
    fotografa(malattia, QStringLiteral("ucMalattiaMaternita"));
    // Detaches the controls before terminating, while the records and the descriptor they were
    // bound to still exist.
    malattia.IUCGest_sbAttachDetachCtls(false);
    malattia.IUCGest_TerminaUSC();
}

}  // namespace kal::galleria
