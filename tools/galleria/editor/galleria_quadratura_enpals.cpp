// The gallery's pictures of the entertainment company data of March 2024 of company 0001
// (position 1234567890): Mario Rossi paid 2,000.00 and 500.00 (660.00 and 165.00 of ordinary
// pension contribution, 33 %, and 50.00 of pension deductions), Giuseppe Verdi 5,000.00 and
// 300.00 (1,650.00 and 99.00, and the additional 1 % on 5,300.00 - 4,621.00, the 2024 first pension
// band a month, 6.79): the section owes 2,630.79, and its reconciliation lists the two workers
// with their totals (2,574.00 ordinary, 6.79 additional, 50.00 deductions). And the list of the
// fixed-term agricultural workers of the company declaration.

#include <QWidget>
#include <functional>
#include <tuple>

#include "filing_desk/editor/frm_enp_quadratura_azi.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/sezioni/frm_dettaglio_otd_oti.hpp"
#include "filing_desk/editor/sezioni/uc_enp_dati_azienda.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "platform/descriptors/home/dettaglio_otd_oti.hpp"
#include "platform/descriptors/lav/exenpdet.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::galleria {

namespace {

namespace dt = pds::dettaglio_otd_oti;

// Fills the two archives that the company section and its reconciliation draw on. The names go to
// lavdip and the amounts to exenpdet, and the two sides share only the worker's code, so
// LV_CODICE_LAVORATORE and EXE_LAVORATORE must hold the same text. Both archives are created
// before the first record is added.
void righeDelMese() {
    testing::creaArchivio("exenpdet", "/usr/lav/0001/exenpdet");
    testing::creaArchivio("lavdip", "/usr/lav/0001/lavdip");
    // Incremented before use, so Rossi is worker 1 and Verdi worker 2.
    int numero = 0;
    for (const auto& [cf, cognome, nome] : {std::tuple{"RSSMRA80A01H501U", "ROSSI", "MARIO"},
                                            {"VRDGPP75C15F205S", "VERDI", "GIUSEPPE"}})
        testing::aggiungiRecord("/usr/lav/0001/lavdip", testing::CostruttoreRecord("lavdip")
                                                            .testo("LV_TIPO", "A")
                                                            .intero("LV_NUMERO", ++numero)
                                                            .intero("LV_ANNO", 0)
                                                            .testo("LV_CODICE_LAVORATORE", cf)
                                                            .testo("LV_COGNOME", cognome)
                                                            .testo("LV_NOME", nome)
                                                            .dati());
    // One pay row of a worker. The amounts stay text until the record builder turns them into
    // decimals, so 6.79 never passes through a binary floating-point number.
    struct Riga {
        const char* cf;
        int progressivo;
        const char* imponibile;
        const char* normale;
        const char* aggiuntiva;
        const char* trattenute;
    };
    // Rossi's ordinary contribution adds up to 660.00 + 165.00 = 825.00 and Verdi's to 1,650.00 +
    // 99.00 = 1,749.00, together 2,574.00; with 6.79 and 50.00 that makes the 2,630.79 owed.
    // Verdi's additional 1 % is taken on his two rows together but stands whole on the first.
    // EXE_PROGRESSIVO is 1 throughout, so EXE_PROGRESSIVO_2 is what tells a worker's two rows
    // apart.
    for (const Riga& r : {Riga{"RSSMRA80A01H501U", 1, "2000.00", "660.00", "0", "50.00"},
                          Riga{"RSSMRA80A01H501U", 2, "500.00", "165.00", "0", "0"},
                          Riga{"VRDGPP75C15F205S", 1, "5000.00", "1650.00", "6.79", "0"},
                          Riga{"VRDGPP75C15F205S", 2, "300.00", "99.00", "0", "0"}})
        testing::aggiungiRecord("/usr/lav/0001/exenpdet",
                                testing::CostruttoreRecord("exenpdet")
                                    .intero("EXE_ANNO", 2024)
                                    .intero("EXE_MESE", 3)
                                    .testo("EXE_POSIZIONE", desk::editor::prova::POSIZIONE)
                                    .testo("EXE_LAVORATORE", r.cf)
                                    .intero("EXE_PROGRESSIVO", 1)
                                    .intero("EXE_PROGRESSIVO_2", r.progressivo)
                                    .testo("EXE_CODICE", "RN")
                                    .decimale("EXE_IMPONIBILE", r.imponibile)
                                    .decimale("EXE_CONBASE", r.normale)
                                    .decimale("EXE_CONAGG", r.aggiuntiva)
                                    .decimale("EXE_TRATPENS", r.trattenute)
                                    .dati());
}

}  // namespace

// Takes three pictures in turn: the company section, the reconciliation window opened from its
// button, and the list of farm workers read from a separate work archive. A failed preparation
// step returns at once, so the pictures after it are not taken while those before it stand.
void fotografaQuadraturaEnpals(const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    // The model of exenpdet is generated before righeDelMese creates the archive of that name; a
    // result other than zero ends the function before any picture.
    if (pds::generaModello(mese.radice.dati(), pds::exenpdet::tracciato) != 0) return;
    // The engine's writer is put in the routine table before the section exists, so it is in place
    // when the button is clicked.
    mese.routine.ExEnpals_fnFileQuadraturaScriviW32 = &ExEnpals_fnFileQuadraturaScriviW32;
    righeDelMese();
    auto azienda = pds.RecordVuoto(pds::atele::tracciato.numeroLayout);
    if (azienda == nullptr) return;
    // Year, month and position repeat the values righeDelMese wrote in the exenpdet rows; if one
    // of them changes here, it must change there too.
    azienda->Campo("ATANNO")->ImpostaIntero(2024);
    azienda->Campo("ATMESE")->ImpostaIntero(3);
    azienda->Campo("ATMATRINPS")->ImpostaValore(desk::editor::prova::POSIZIONE);
    azienda->Campo("ATRAG")->ImpostaValore("SPETTACOLI ROMANI SRL");
    azienda->Campo("ATCODFIS")->ImpostaValore("01234567897");
    // An empty options record. It is declared outside the section's block because the section
    // receives its address and must not outlive it.
    toolbox::AISRecord opzioni(pds::lavmente::tracciato);
    {
        desk::editor::ucEnpDatiAzienda s;
        s.ImpostaProprieta("RecordOpzioni", &opzioni);
        s.IUCGest_ImVar(1);
        s.IUCGest_Record(azienda.get());
        s.IUCGest_myPds(&pds);
        s.CodiceAzienda(1);
        s.IUCGest_sbAttachDetachCtls(true);
        s.resize(720, 320);
        s.show();
        fotografa(s, QStringLiteral("ucEnpDatiAzienda"));
        // The reconciliation window is handed to this callback, which shows it, takes the picture
        // and returns without waiting for a user to close it. It captures by reference, so it may
        // stay installed only while this function runs.
        desk::editor::impostaEsecuzioneFinestreQuadratura([&](QDialog& finestra) {
            finestra.show();
            fotografa(finestra, QStringLiteral("frmEnpQuadraturaAzi"));
        });
        s.cmdQuadratura()->click();
        // An empty callback replaces the one holding references to this function's variables.
        desk::editor::impostaEsecuzioneFinestreQuadratura({});
        s.IUCGest_sbAttachDetachCtls(false);
        s.IUCGest_TerminaUSC();
    }

    // The fixed-term workers of the agricultural company declaration's work archive.
    const std::string percorso = mese.radice.home() + "/otdoti";
    {
        // The key is defined before the archive is built, with its position and length taken from
        // the DO_LAVORATORE descriptor, so it follows the layout if that field moves.
        toolbox::AISArchivio archivio;
        archivio.DefinisciChiave(false, {{static_cast<int>(dt::DO_LAVORATORE.offset), 0,
                                          static_cast<int>(dt::DO_LAVORATORE.lunghezza)}});
        // Building and filling are two steps: the file is built with the layout's record length,
        // closed, then opened again as a table, and only then does its number go to the record.
        if (!archivio.Costruisci(percorso, static_cast<int>(dt::tracciato.lunghezza), true)) return;
        archivio.Chiudi();
        if (!archivio.OpenTable(percorso, 3, 2, 0)) return;
        toolbox::AISRecord r(dt::tracciato);
        r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
        for (const auto& [cf, cognome, nome, tipo] :
             {std::tuple{"FRRGNN70A01F205O", "FERRARI", "GIOVANNI", "1"},
              {"BNCLRA90D45L219Q", "BIANCHI", "LAURA", "2"},
              {"VRDGPP75C15F205S", "VERDI", "GIUSEPPE", "1"}}) {
            // One record serves the three workers, so it is emptied each time to keep the previous
            // worker's values out of the next row.
            r.Svuota();
            r.Campo(dt::DO_LAVORATORE.nome)->ImpostaValore(cf);
            r.Campo(dt::DO_COGNOME.nome)->ImpostaValore(cognome);
            r.Campo(dt::DO_NOME.nome)->ImpostaValore(nome);
            r.Campo(dt::DO_TIPO_MANODOPERA.nome)->ImpostaValore(tipo);
            r.Save(1);
        }
    }
    // The archive object has gone out of scope by now and the window gets only the path. The
    // calculation type and the path are set before Form_Load.
    desk::editor::frmDettaglioOtdOti otd;
    otd.TipoCalcolo(1);
    otd.PathTemp(percorso);
    otd.Form_Load();
    otd.show();
    fotografa(otd, QStringLiteral("frmDettaglioOtdOti"));
}

}  // namespace kal::galleria
