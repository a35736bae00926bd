// The gallery's pictures of the worker sections' detail windows on the sample month (company
// 0001, March 2024, the employee RSSMRA80A01H501U): the regularisation act after an inspection
// report, the company-contribution detail of a halved exemption and the reconciliation lines of
// the 1% additional contribution.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/frm_dett_regol.hpp"
#include "filing_desk/editor/sezioni/frm_esonero190_dettaglio.hpp"
#include "filing_desk/editor/sezioni/frm_gestione_tele_ril.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/uc_quadratura_lav.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"

namespace kal::galleria {

namespace {

namespace prova = desk::editor::prova;

}  // namespace

void fotografaDettagliSezioni(const std::function<void(QWidget&, const QString&)>& fotografa) {
    prova::MeseDitta mese;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;

    auto mtele = pds.RecordVuoto(4);
    auto teleR = pds.RecordVuoto(5);
    if (mtele == nullptr || teleR == nullptr) return;
    mtele->ImpostaBuffer(mese.leggi("mtele", "DC", prova::CF_DIPENDENTE, 1));
    teleR->ImpostaBuffer(mese.leggi("tele_r", "RC", prova::CF_DIPENDENTE, 1, 1));

    // A regularisation after another authority's report on pay differences.
    mtele->Campo("MTDTIPREG")->ImpostaValore("VE");
    mtele->Campo("MTDCODENTRED")->ImpostaValore("02");
    mtele->Campo("MTDATTODATA")->ImpostaIntero(core::numeroGiorno(2024, 2, 15));
    mtele->Campo("MTDATTOIDENT")->ImpostaValore("VERB-2024-118");
    mtele->Campo("MTDATTOIDINVIO")->ImpostaValore("INPS-7781");
    {
        desk::editor::frmDettRegol d;
        d.MacroCampi("MTDCODENTRED|MTDATTODATA|MTDATTOIDENT|MTDATTOIDINVIO");
        d.Record(mtele.get());
        d.Form_Load();
        d.resize(460, d.sizeHint().height());
        d.show();
        fotografa(d, QStringLiteral("dettaglio_regolarizzazione"));
    }

    // A halved exemption of 1,000.00 of taxable pay at 33%: 330.00 less the employee's 9.19%
    // (91.90) and the other shares gives 215.50; half of the 1,234.57 subject to it is 617.29.
    {
        toolbox::AISRecord teleR2(pds::tele_r2::tracciato);
        teleR2.Campo("TR2ESO190DETINA")->ImpostaValore("12.00");
        for (const auto& [campo, v] : {std::pair{"TRRIMPONIB_C", "1000.00"},
                                       {"TRRPERCTOT", "33.00"},
                                       {"TRESO190DETTOT", "330.00"},
                                       {"TRESO190DETDIP", "91.90"},
                                       {"TRESO190DETRES", "4.50"},
                                       {"TRESO190DETCIGS", "3.00"},
                                       {"TRESO190DETTES", "2.10"},
                                       {"TRESO190DETMAT", "1.00"},
                                       {"TRESO190AZI", "1234.57"},
                                       {"TR50CONAZIFLAG", "S"}})
            teleR->Campo(campo)->ImpostaValore(v);
        teleR->Campo("TRTIPOESONERO")->ImpostaIntero(11);
        desk::editor::frmEsonero190_Dettaglio f;
        f.Record(teleR.get());
        f.RecordTelR2(&teleR2);
        f.CodiceAzienda(1);
        f.Form_Load();
        f.show();
        fotografa(f, QStringLiteral("dettaglio_contributi_azienda"));
    }

    mese.aggiungiQuadraturaContributoAggiuntivo();
    desk::editor::frmGestioneTeleRil f;
    f.Record(teleR.get());
    f.RecordMTele(mtele.get());
    f.AnnoDenuncia(2024);
    f.MeseDenuncia(3);
    f.CodiceFiscale(prova::CF_DIPENDENTE);
    f.MatricolaInps(prova::POSIZIONE);
    f.CodiceMappatura(103);
    f.CodiceAzienda(1);
    f.Form_Load();
    f.show();
    fotografa(f, QStringLiteral("dettaglio_mappatura_contributo_aggiuntivo"));
    // The line M100 of 15.00 opened to be changed.
    desk::editor::finestreSezioni().eseguiDialogo = [&fotografa](desk::editor::DialogoRiga& d) {
        d.resize(480, d.sizeHint().height());
        d.show();
        fotografa(d, QStringLiteral("riga_causale_quadratura"));
        d.Annulla();
    };
    f.Elenco().lista->SelectRow(1);
    f.sbModificaCausale();
    desk::editor::finestreSezioni().eseguiDialogo = {};

    // His individual reconciliation of the month, every code's lines.
    desk::editor::ucQuadraturaLav quadratura;
    quadratura.IUCGest_ImVar(1);
    quadratura.IUCGest_Record(mtele.get());
    quadratura.IUCGest_myPds(&pds);
    quadratura.CodiceAzienda(1);
    quadratura.IUCGest_sbAttachDetachCtls(true);
    quadratura.resize(720, 360);
    quadratura.show();
    fotografa(quadratura, QStringLiteral("ucQuadraturaLav"));
    quadratura.IUCGest_sbAttachDetachCtls(false);
    quadratura.IUCGest_TerminaUSC();
}

}  // namespace kal::galleria
