// The gallery's pictures of the company declaration's workforce detail and of the agricultural
// company declaration on the sample month (company 0001, March 2024): the month's workers as the
// engine lists them for the workforce, Rossi full time, Bianchi part time at 50% and Verdi no
// longer employed: 1 full-time worker, and the part time's (50 - 0.01) / 100 = 0.4999 raised to 1
// part-time worker; and the count of the fixed-term
// (OTD) and open-ended (OTI) farm workers of the position. Giovanni Ferrari has two wage records
// of the month and is counted once: two OTD (Ferrari, Verdi) and one OTI (Bianchi), three workers.

#include <QWidget>
#include <functional>
#include <tuple>

#include "filing_desk/editor/frm_dettaglio_num_forza.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_den_azi.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_engine/declarants/aziende_dmag.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_forza_aziendale.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::galleria {

namespace {

namespace prova = desk::editor::prova;

// The farm workers' month records of the position: labour type "1" OTD, "2" OTI.
void lavoratoriAgricoli() {
    for (const auto& [cf, elemento, cognome, nome, manodopera] :
         {std::tuple{"FRRGNN70A01F205O", 1, "FERRARI", "GIOVANNI", "1"},
          {"FRRGNN70A01F205O", 2, "FERRARI", "GIOVANNI", "1"},
          {"BNCLRA90D45L219Q", 1, "BIANCHI", "LAURA", "2"},
          {"VRDGPP75C15F205S", 1, "VERDI", "GIUSEPPE", "1"}})
        testing::aggiungiRecord("/usr/lav/0001/mtele", testing::CostruttoreRecord("mtele_m")
                                                           .testo("MTTR_PER", "MC")
                                                           .intero("MTANNO", 2024)
                                                           .intero("MTMESE", 3)
                                                           .testo("MTMATRINPS", prova::POSIZIONE)
                                                           .testo("MTCFDIP", cf)
                                                           .intero("MTNUMELE", elemento)
                                                           .testo("MTCOGN", cognome)
                                                           .testo("MTNOME", nome)
                                                           .testo("DMAGD_TIPMAN", manodopera)
                                                           .dati());
}

// The workforce lines of the month written into the window's work archive, in the engine's words.
int32_t righeForza(const char* archivio, int32_t, int32_t, int32_t, const char*, int32_t) {
    namespace rfa = pds::riga_forza_aziendale;
    toolbox::AISArchivio a;
    if (!a.OpenTable(archivio, 3, 2, 0)) return 1;
    for (const auto& [cf, cognome, nome, esito] :
         {std::tuple{"RSSMRA80A01H501U", "ROSSI", "MARIO", "Incluso"},
          {"BNCLRA90D45L219Q", "BIANCHI", "LAURA", "% part-time = 50,00"},
          {"VRDGPP75C15F205S", "VERDI", "GIUSEPPE", "Escluso per: Lavoratore non in forza"}}) {
        toolbox::AISRecord r(rfa::tracciato);
        r.ImpostaNumeroArchivio(a.NumeroArchivio());
        pds::setTesto(r.Dati(), rfa::RFA_CODICE_FISCALE, cf);
        pds::setTesto(r.Dati(), rfa::RFA_COGNOME, cognome);
        pds::setTesto(r.Dati(), rfa::RFA_NOME, nome);
        pds::setTesto(r.Dati(), rfa::RFA_ESITO, esito);
        if (r.Save(1) != 0) return 1;
    }
    return 0;
}

int32_t totaliForza(int32_t, int32_t, int32_t, const char*, char* pieni, char* parziali) {
    core::Dec::daIntero(1).salva(pieni, 7);
    core::Dec::daIntero(1).salva(parziali, 7);
    return 1;
}

}  // namespace

void fotografaForzaEAziendeAgricole(
    const std::function<void(QWidget&, const QString&)>& fotografa) {
    prova::MeseDitta mese;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    auto azienda = pds.RecordVuoto(pds::atele::tracciato.numeroLayout);
    if (azienda == nullptr) return;
    azienda->ImpostaBuffer(mese.leggiAtele());
    azienda->Campo("ATANNO")->ImpostaIntero(2024);
    azienda->Campo("ATMESE")->ImpostaIntero(3);
    azienda->Campo("ATMATRINPS")->ImpostaValore(prova::POSIZIONE);
    shell::ClsClientApplication contesto;

    // The workforce of the month with its full-time and part-time totals.
    {
        const desk::editor::RoutineNumeroForza motore{&righeForza, &totaliForza};
        desk::editor::impostaRoutineNumeroForza(&motore);
        desk::editor::frmDettaglioNumForza f;
        f.Record(azienda.get());
        f.CodiceAzienda(1);
        f.ChildApp(&contesto);
        f.TipoCalcolo(1);
        f.Form_Load();
        f.show();
        fotografa(f, QStringLiteral("frmDettaglioNumForza"));
        f.accept();
        desk::editor::impostaRoutineNumeroForza(nullptr);
    }

    // The agricultural company declaration: the engine counts each farm worker once.
    lavoratoriAgricoli();
    mese.routine.ExDmag_fnDettaglio_OtdOti_ElaboraW32 = &ExDmag_fnDettaglio_OtdOti_ElaboraW32;
    azienda->Campo("ATDANUMLAV")->ImpostaIntero(3);
    {
        desk::editor::ucExDmagDenAzi s;
        s.IUCGest_ImVar(1);
        s.IUCGest_Record(azienda.get());
        s.IUCGest_myPds(&pds);
        s.CodiceAzienda(1);
        s.IUCGest_sbAttachDetachCtls(true);
        s.Show();
        s.resize(640, 260);
        s.show();
        fotografa(s, QStringLiteral("ucExDmagDenAzi"));
        s.IUCGest_sbAttachDetachCtls(false);
        s.IUCGest_TerminaUSC();
    }
}

}  // namespace kal::galleria
