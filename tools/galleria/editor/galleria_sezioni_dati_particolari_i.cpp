// The gallery's pictures of Mario Rossi's (position 1234567890) special data of March 2024: his
// notice period of 2024, 1,850.00 taxable, from 1 to 28 March, 4 weeks and 28 days, 4 useful
// weeks, and a second one of 2023 (2 weeks, 14 days, 620.00); the flight allowance's arrears of
// November 2023, already declared, 420.00 with 38.85 of contribution recovered, and of
// December 2023, 380.00 not yet declared; his home work of March 2024: a credited difference for
// sickness ("MAL") of 120.00 over 1 week, and his weeks 10 to 13, week 12 partly paid.

#include <QWidget>
#include <functional>

#include "filing_desk/editor/sezioni/uc_dati_part_ind_volo50.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_lav_dom.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_preavviso.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::galleria {

namespace {

// Builds each field name from the prefix and a fixed suffix, so "TP" gives TPTR_PER and "TR" gives
// TRTR_PER. Apart from tipo the key values are constant: records filled here differ only by type
// until the caller sets something more.
void chiave(toolbox::AISRecord& r, const char* prefisso, const char* tipo) {
    const std::string p = prefisso;
    // The explicit std::pair in the first entry fixes the element type of the whole list; the
    // braced entries after it convert to that type.
    for (const auto& [campo, valore] : {std::pair{p + "TR_PER", tipo},
                                        {p + "ANNO", "2024"},
                                        {p + "MESE", "3"},
                                        {p + "MATRINPS", desk::editor::prova::POSIZIONE},
                                        {p + "CFDIP", "RSSMRA80A01H501U"},
                                        {p + "NUMELE", "1"},
                                        {p + "DATRET", "1"}})
        r.Campo(campo)->ImpostaValore(valore);
}

// Leaves the section attached and visible, so the caller still has to take the picture, then
// detach and terminate. The record and the descriptor are passed on by address and must outlive
// the section's use of them.
void mostra(desk::editor::SezioneLavoratore& s, toolbox::AISRecord& record,
            toolbox::PdsDescrittore& pds, int larghezza, int altezza) {
    s.IUCGest_ImVar(1);
    s.IUCGest_Record(&record);
    s.IUCGest_myPds(&pds);
    s.CodiceAzienda(1);
    // Attaching comes last of the setup calls, once record, descriptor and company are set.
    s.IUCGest_sbAttachDetachCtls(true);
    s.resize(larghezza, altezza);
    s.show();
}

}  // namespace

// A failed step returns silently: pictures already taken stay, the later ones are skipped.
void fotografaSezioniDatiParticolariI(
    const std::function<void(QWidget&, const QString&)>& fotografa) {
    // Not referred to again, but held for the whole function; being declared first, it is
    // destroyed after the records and sections.
    desk::editor::prova::MeseDitta mese;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    auto record = pds.RecordVuoto(6);
    if (record == nullptr) return;
    chiave(*record, "TP", "PC");
    // The numbering is uneven: the first notice period has TPPREIMPONIB and TPPRENSET without a
    // suffix but TPPREANNO1 and TPPRENGG1 with one, while the second ends in 2 throughout.
    for (const auto& [campo, valore] : {std::pair{"TPPREANNO1", "2024"},
                                        {"TPPREIMPONIB", "1850.00"},
                                        {"TPPRENSET", "4"},
                                        {"TPPRENGG1", "28"},
                                        {"TPPRESETTUTI", "4"},
                                        {"TPPREANNO2", "2023"},
                                        {"TPPREIMPONIB2", "620.00"},
                                        {"TPPRENSET2", "2"},
                                        {"TPPRENGG2", "14"},
                                        {"TPINDVOLANNO1", "2023"},
                                        {"TPINDVOLMESE1", "11"},
                                        {"TPINDVOLDICH1", "S"},
                                        {"TPINDVOLIMP1", "420.00"},
                                        {"TPINDVOLREC1", "38.85"},
                                        {"TPINDVOLANNO2", "2023"},
                                        {"TPINDVOLMESE2", "12"},
                                        {"TPINDVOLDICH2", "N"},
                                        {"TPINDVOLIMP2", "380.00"}})
        record->Campo(campo)->ImpostaValore(valore);
    // Dates go in as integer day numbers, not text. Both ends count: 1 to 28 is 28 days, and 28 /
    // 7 gives the 4 weeks entered above.
    record->Campo("TPPREDAL")->ImpostaIntero(core::numeroGiorno(2024, 3, 1));
    record->Campo("TPPREAL")->ImpostaIntero(core::numeroGiorno(2024, 3, 28));
    {
        // The block destroys this section before the next one attaches to the same record.
        desk::editor::ucDatiPart_Preavviso s;
        mostra(s, *record, pds, 820, 380);
        fotografa(s, QStringLiteral("ucDatiPart_Preavviso"));
        // Detached while the record and the descriptor are still alive, and before the section is
        // terminated.
        s.IUCGest_sbAttachDetachCtls(false);
        s.IUCGest_TerminaUSC();
    }
    {
        desk::editor::ucDatiPart_IndVolo50 s;
        mostra(s, *record, pds, 640, 320);
        fotografa(s, QStringLiteral("ucDatiPart_IndVolo50"));
        s.IUCGest_sbAttachDetachCtls(false);
        s.IUCGest_TerminaUSC();
    }

    // This record is only filled in memory and handed to the section; unlike the weekly rows
    // below, it is never saved.
    auto domicilio = pds.RecordVuoto(5);
    if (domicilio == nullptr) return;
    chiave(*domicilio, "TR", "DC");
    domicilio->Campo("TRACCEVE1")->ImpostaValore("MAL");
    domicilio->Campo("TRACCDIF1")->ImpostaValore("120.00");
    domicilio->Campo("TRACCSET1")->ImpostaIntero(1);
    // The archive is created before OpenTable opens the same path.
    testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    {
        toolbox::AISArchivio teleR;
        if (!teleR.OpenTable("/usr/lav/0001/tele_r", 3, 2, 0)) return;
        // Incremented before use, so week 10 gets TRPROREC 1 and week 13 gets 4; it tells apart
        // rows whose key fields are otherwise equal.
        int progressivo = 0;
        for (const auto& [numero, copertura] :
             {std::pair{10, "X"}, {11, "X"}, {12, "2"}, {13, "X"}}) {
            // A new empty record for each week, so no value carries over from the previous row.
            auto settimana = pds.RecordVuoto(5);
            if (settimana == nullptr) return;
            // Ties the row to the table just opened, ahead of Save.
            settimana->ImpostaNumeroArchivio(teleR.NumeroArchivio());
            chiave(*settimana, "TR", "EC");
            settimana->Campo("TRPROREC")->ImpostaIntero(++progressivo);
            settimana->Campo("TRPROSET1")->ImpostaIntero(numero);
            settimana->Campo("TRTIPCOP1")->ImpostaValore(copertura);
            settimana->Save(2);
        }
    }
    // Built after the block above has closed, when teleR is already destroyed and the four weeks
    // have been through Save.
    desk::editor::ucDatiPart_LavDom s;
    mostra(s, *domicilio, pds, 720, 560);
    fotografa(s, QStringLiteral("ucDatiPart_LavDom"));
    s.IUCGest_sbAttachDetachCtls(false);
    s.IUCGest_TerminaUSC();
}

}  // namespace kal::galleria
