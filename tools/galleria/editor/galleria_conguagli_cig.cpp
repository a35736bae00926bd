// The gallery's pictures of the wage-supplement adjustments of the company declaration: an
// ordinary CIG authorisation of March 2024 with its debit and credit rows, and the detail of its
// additional contribution for the January and February events of two clerks.

#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "filing_desk/editor/frm_contr_addiz_cig.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_cong_cig.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::galleria {

namespace {

constexpr const char* AUTORIZZAZIONE = "202450001234";

testing::CostruttoreRecord chiaveContributo(const char* layout, int meseEvento) {
    testing::CostruttoreRecord r(layout);
    r.intero("CIG_ANNO", 2024).intero("CIG_MESE", 3);
    r.testo("CIG_MATRINPS", desk::editor::prova::POSIZIONE);
    r.testo("CIG_AUTNUM", AUTORIZZAZIONE).data("CIG_AUTDEL", 2024, 1, 8);
    r.intero("CIG_EVANNO", 2024).intero("CIG_EVMESE", meseEvento);
    return r;
}

void scriviContributi() {
    struct Lavoratore {
        int mese;
        const char* cf;
        const char* cognome;
        const char* nome;
        const char* retribuzione;
        const char* ore;
        const char* lavorabili;
        const char* partTime;
        int formula;
        const char* imponibile;
        const char* contributo;
    };
    const Lavoratore righe[] = {
        {1, "RSSMRA80A01H501U", "ROSSI", "MARIO", "2150.00", "40", "168", "0", 1, "554.56",
         "49.91"},
        {1, "VRDLGU75C12F205G", "VERDI", "LUIGI", "1612.50", "30", "126", "75000", 3, "415.92",
         "37.43"},
        {2, "RSSMRA80A01H501U", "ROSSI", "MARIO", "2150.00", "32", "168", "0", 2, "443.65",
         "39.93"},
    };
    for (const Lavoratore& l : righe) {
        auto r = chiaveContributo("cigcongd", l.mese);
        r.testo("CIG_DIPCF", l.cf).testo("CIGD_COGN", l.cognome).testo("CIGD_NOME", l.nome);
        r.decimale("CIGD_IMPO", l.imponibile).decimale("CIGD_PERC", "9");
        r.decimale("CIGD_CONTR", l.contributo).decimale("CIGD_RETRTEOR", l.retribuzione);
        r.decimale("CIGD_NUMMENS", "13000").decimale("CIGD_DIVCONTR", "173");
        r.decimale("CIGD_HHEVE", l.ore).decimale("CIGD_HHLAV", l.lavorabili);
        r.decimale("CIGD_PERCPT", l.partTime).intero("CIGD_CODFORM", l.formula);
        if (l.mese == 1)
            r.data("CIGD_QMOB_DA", 2019, 2, 11).data("CIGD_QMOB_A", 2024, 2, 3);
        else
            r.data("CIGD_QMOB_DA", 2019, 3, 11).data("CIGD_QMOB_A", 2024, 3, 2);
        testing::aggiungiRecord("/usr/lav/0001/cigcongd", r.dati());
    }
    auto q = chiaveContributo("cigcongq", 1);
    q.intero("CIG_PROGR", 1).data("CIGQ_DAL", 2023, 3, 1).data("CIGQ_AL", 2023, 3, 31);
    q.intero("CIGQ_TIPOL", 1).testo("CIGQ_AUTNUM", "202350000456").intero("CIGQ_POSINPS", 1);
    q.intero("CIGQ_UNITOP", 1).decimale("CIGQ_NUMSETT", "4.40");
    testing::aggiungiRecord("/usr/lav/0001/cigcongq", q.dati());
}

void scriviRiga(const char* tipo, long progressivo, const char* causale, const char* importo) {
    const bool debito = tipo[1] == 'D';
    testing::aggiungiRecord("/usr/lav/0001/tele_cig",
                            testing::CostruttoreRecord("tele_cig")
                                .testo("TCCTR", tipo)
                                .intero("TCCANNO", 2024)
                                .intero("TCCMESE", 3)
                                .testo("TCCMATRINPS", desk::editor::prova::POSIZIONE)
                                .intero("TCCNUMELE", 1)
                                .intero("TCCPROREC", progressivo)
                                .testo(debito ? "TCCDEBCAU" : "TCCCRECAU", causale)
                                .decimale(debito ? "TCCDEBIMP" : "TCCCREIMP", importo)
                                .dati());
}

}  // namespace

void fotografaConguagliCig(const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    for (const char* arc : {"tele_da", "tele_cig", "cigcongd", "cigcongq"})
        testing::creaArchivio(arc, std::string("/usr/lav/0001/") + arc);
    scriviContributi();
    // The additional contribution of January and February is paid; an earlier excess is taken
    // back among the other cases.
    scriviRiga("AD", 1, "E610", "87.34");
    scriviRiga("AD", 2, "E610", "39.93");
    scriviRiga("AC", 1, "L078", "12.50");
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/lav/0001/tele_da", 3, 2, 0)) return;
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) return;
    auto riga = pds.RecordVuoto(pds::tele_da::tracciato.numeroLayout);
    if (riga == nullptr) return;
    riga->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    riga->Campo("TDATR")->ImpostaValore("CC");
    riga->Campo("TDAANNO")->ImpostaIntero(2024);
    riga->Campo("TDAMESE")->ImpostaIntero(3);
    riga->Campo("TDAMATRINPS")->ImpostaValore(desk::editor::prova::POSIZIONE);
    riga->Campo("TDAPROREC")->ImpostaIntero(1);
    riga->Campo("TDACIGAUT")->ImpostaValore(AUTORIZZAZIONE);
    riga->Campo("TDACIGAUTDEL")->ImpostaIntero(core::numeroGiorno(2024, 1, 8));
    riga->Campo("TDACIGTCK")->ImpostaValore("CIGO24000012345");
    riga->Campo("TDACIGTIP")->ImpostaValore("1");
    riga->Campo("TDACIGIMP")->ImpostaValore("1960.00");
    {
        desk::editor::frmInsModCongCig d;
        d.Pds(&pds);
        d.CodiceAzienda(1);
        d.Record(riga.get());
        d.ImVar(1);
        d.Form_Load();
        d.resize(520, d.sizeHint().height());
        d.show();
        fotografa(d, QStringLiteral("riga_conguagli_cig"));
        d.Record(nullptr);
    }
    desk::editor::frmContrAddizCIG f;
    f.Record(riga.get());
    f.Pds(&pds);
    f.CodiceAzienda(1);
    f.MacroCampi("TDAANNO|TDAMESE|TDAMATRINPS|TDACIGAUT|TDACIGAUTDEL");
    f.Form_Load();
    f.show();
    // The full-time clerk of January: the hourly development of his base.
    f.SelezionaRiga(f.HGrid()->topLevelItem(0)->child(0));
    fotografa(f, QStringLiteral("dettaglio_contributo_addizionale_cig"));
}

}  // namespace kal::galleria
