// The deadlines of one company on a fixture "scad": the company folder and the field encodings,
// the sixteen keys and their bounds, the list of conditions, the load with its progress texts,
// the first and last deadline and the texts of the coded fields.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/scadenze/scad.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/scad.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

using core::numeroGiorno;

struct Scadenza {
    int32_t progressivo;
    const char* lato;      // "A" receivable, "P" payable
    const char* soggetto;  // "C", "F", "P"
    int32_t gruppo, conto, codice;
    int32_t data;           // day number
    const char* posizione;  // "A", "P", ...
    int32_t tipoPagamento;  // stored number
    const char* importo;
};

// The archive of company 1 with the deadlines given.
void scadenze(const testing::RadiceTemporanea& radice, std::initializer_list<Scadenza> righe) {
    testing::creaArchivio(pds::uniarc01::scad::tracciato, radice.dati() + "/Cont/00001/scad");
    cUniBusSCAD s;
    s.ImpostaCodiceAzienda(1);
    ASSERT_GE(s.OpenArchivio(3, 1, 0), 0);
    for (const Scadenza& r : righe) {
        s.SetDefault(true);
        s.SetKey0(r.progressivo);
        s.ImpostaFldScadenzaAttivaPassiva(std::string(r.lato) == "A" ? 1 : 2);
        s.ImpostaFldTipoSoggetto(r.soggetto);
        s.ImpostaFldSoggettoGruppo(r.gruppo);
        s.ImpostaFldSoggettoConto(r.conto);
        s.ImpostaFldSoggettoCodice(r.codice);
        s.ImpostaFldDataScadenza(r.data);
        scriviValore(*s.Record()->Campo("SCFLAG"), testo(r.posizione));
        s.ImpostaFldTipoScadenza(r.tipoPagamento);
        s.ImpostaFldImportoScadenza(r.importo);
        ASSERT_EQ(s.Save(2), 0);
    }
    s.CloseArchivio();
}

TEST(ScadenzeSoggetti, PercorsiECampi) {
    testing::RadiceTemporanea radice;
    cUniBusSCAD s;
    EXPECT_EQ(s.CodiceAzienda(), -1);
    EXPECT_EQ(s.GetNomeArchivio(), "scad");
    EXPECT_EQ(s.GetPathArchivio(), radice.dati() + "/Cont/-00001/scad");
    EXPECT_EQ(s.GetPathArchivio(true), radice.dati() + "/Cont/Idx/scad");
    s.ImpostaCodiceAzienda(7);
    EXPECT_EQ(s.GetPathArchivio(), radice.dati() + "/Cont/00007/scad");
    s.ImpostaCodiceAzienda(123456);
    EXPECT_EQ(s.GetPathArchivio(), radice.dati() + "/Cont/123456/scad");
    s.ImpostaPathArchivio("/altrove/scad");
    EXPECT_EQ(s.GetPathArchivio(true), "/altrove/scad");
    s.ImpostaPathArchivio("");
    EXPECT_EQ(s.GetNumberRecordArchivio(), 0);
    EXPECT_EQ(s.GetSizeRecordArchivio(), 0);
    // A missing archive: the open fails quoting the company's path.
    s.ImpostaCodiceAzienda(-1);
    EXPECT_LT(s.OpenArchivio(1, 1, 0), 0);
    ASSERT_EQ(s.Error()->ErrorCount(), 1);
    EXPECT_EQ(s.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusSCAD.OpenArchivio()");
    EXPECT_EQ(s.Error()->Voci()[0].percorso, radice.dati() + "/Cont/-00001/scad");

    // The payment type is stored as its number; the converters go between numbers and values.
    s.ImpostaFldTipoScadenza(3);
    EXPECT_EQ(s.FldTipoScadenza(), 3);
    struct Caso {
        int32_t numero, valore;
    };
    for (const Caso k : {Caso{3, 4}, Caso{5, 64}, Caso{6, 16}, Caso{8, 0}})
        EXPECT_EQ(cUniBusSCAD::GetEnumTipoPagamentoFromValue(k.numero), k.valore) << k.numero;
    EXPECT_EQ(cUniBusSCAD::GetValueTipoPagamentoFromEnum(64), 5);
    EXPECT_EQ(cUniBusSCAD::GetValueTipoPagamentoFromEnum(16), 6);
    EXPECT_EQ(cUniBusSCAD::GetValueTipoPagamentoFromEnum(3), 0);
    // Side and position by their letters; anything else reads 0 and writes empty.
    for (const char* lato : {"a", " ", ""}) {
        scriviValore(*s.Record()->Campo("SCTIPO"), testo(lato));
        EXPECT_EQ(s.FldScadenzaAttivaPassiva(), 0) << lato;
    }
    s.ImpostaFldScadenzaAttivaPassiva(3);
    EXPECT_EQ(std::get<std::string>(leggiValore(*s.Record()->Campo("SCTIPO"))), "");
    s.ImpostaFldScadenzaAttivaPassiva(2);
    EXPECT_EQ(std::get<std::string>(leggiValore(*s.Record()->Campo("SCTIPO"))), "P");
    scriviValore(*s.Record()->Campo("SCFLAG"), testo("P"));
    EXPECT_EQ(s.FldPosizione(), 2);
    s.ImpostaFldPosizione(12);
    EXPECT_EQ(std::get<std::string>(leggiValore(*s.Record()->Campo("SCFLAG"))), "");
    for (const char* v : {"s", "N", " ", ""}) {
        scriviValore(*s.Record()->Campo("SCEFFSTA"), testo(v));
        EXPECT_FALSE(s.FldEffettoStampato()) << v;
    }
    s.ImpostaFldEffettoStampato(false);
    EXPECT_EQ(std::get<std::string>(leggiValore(*s.Record()->Campo("SCEFFSTA"))), "N");
    s.ImpostaFldEffettoRaggruppato(true);
    EXPECT_TRUE(s.FldEffettoRaggruppato());
    // Amounts travel as decimal texts.
    s.ImpostaFldImportoScadenza("1220.50");
    EXPECT_EQ(s.FldImportoScadenza(), "1220.50");
    // No checks: 0 and no message for every operation.
    for (int operazione : {0, 1, 2}) {
        EXPECT_EQ(s.IsValid(operazione), 0);
        EXPECT_EQ(s.Messages()->Count(), 0);
    }
    s.ImpostaFldProgressivo(57);
    EXPECT_EQ(s.GetItemKey(), "K|57");
    EXPECT_EQ(s.GetItemKey(12), "K|12");
    s.ImpostaAdditionalFilter(9);
    EXPECT_EQ(s.AdditionalFilter(), 9);
    // Without argument SetDefault changes nothing; with True every field is cleared.
    s.SetDefault();
    EXPECT_EQ(s.FldProgressivo(), 57);
    s.SetDefault(true);
    EXPECT_EQ(s.FldProgressivo(), 0);
    EXPECT_EQ(s.FldImportoScadenza(), "0.00");
}

TEST(ScadenzeSoggetti, ChiaviELimiti) {
    testing::RadiceTemporanea radice;
    cUniBusSCAD s;
    const int32_t primoGennaio = numeroGiorno(2024, 1, 1);
    const int32_t fineAnno = numeroGiorno(2024, 12, 31);
    s.SetKey2(fineAnno, "A", 5);
    EXPECT_EQ(s.FldDataScadenza(), fineAnno);
    EXPECT_EQ(s.FldProgressivo(), 5);
    s.SetKey2(fineAnno, "P", 100, true);
    EXPECT_EQ(s.FldScadenzaAttivaPassiva(), 1);
    EXPECT_EQ(std::get<int32_t>(leggiValore(*s.Env()->LoadRecord(8)->Campo("SCNUMRE"))), 0);
    // Keys 10, 14 and 15 carry no progressive.
    s.ImpostaFldProgressivo(9);
    s.SetKey10("C", 4, "A", fineAnno);
    s.SetKey14("FT", "001", 1, 2, primoGennaio, 33, fineAnno);
    s.SetKey15(4, "001", 1, 2, "FT", primoGennaio, 33, fineAnno);
    EXPECT_EQ(s.FldProgressivo(), 9);
    EXPECT_EQ(s.FldSoggettoCodice(), 4);
    // Each field against its own bound: a later field above its bound stops, equal never does.
    s.SetKey2(primoGennaio, "A", 101);
    EXPECT_EQ(s.FilterKey2(fineAnno, "P", 100), -1);
    s.SetKey2(fineAnno, "P", 100);
    EXPECT_EQ(s.FilterKey2(fineAnno, "P", 100), 0);
    // Texts by their codes: "a" is above "Z".
    s.SetKey7("a", 2024, 2, 1, 1);
    EXPECT_EQ(s.FilterKey7("Z", 2024, 2, 1, 1), -1);
    EXPECT_EQ(s.Error()->ErrorCount(), 0);
}

// The record as a deadline of a receivable subject of that type, ledger group, account and code.
void soggetto(cUniBusSCAD& s, const char* tipo, int32_t gruppo, int32_t conto, int32_t codice) {
    s.SetDefault(true);
    s.ImpostaFldTipoSoggetto(tipo);
    s.ImpostaFldScadenzaAttivaPassiva(1);
    s.ImpostaFldSoggettoGruppo(gruppo);
    s.ImpostaFldSoggettoConto(conto);
    s.ImpostaFldSoggettoCodice(codice);
}

TEST(ScadenzeSoggetti, CondizioniDelCaricamento) {
    testing::RadiceTemporanea radice;
    cUniBusSCAD s;
    EXPECT_EQ(s.Filter(), 0);
    struct Caso {
        const char* nome;
        void (*prepara)(cUniBusSCAD&);
        int atteso;
    };
    const Caso casi[] = {
        {"solo gruppi e conti",
         [](cUniBusSCAD& s) {
             soggetto(s, "P", 60, 10, 1);
             s.ApplicaFiltro(int32_t{1}, int32_t{2}, FiltroGruppi);
             s.ApplicaFiltro(int32_t{1}, int32_t{2}, FiltroConti);
         },
         0},
        {"altro soggetto senza limiti di conto",
         [](cUniBusSCAD& s) {
             soggetto(s, "P", 60, 10, 1);
             s.ImpostaSelTipoSoggetto("P");
             s.ImpostaSelTipoAttivaPassiva("A");
             s.ApplicaFiltro(int32_t{0}, int32_t{99}, FiltroSoggetto);
         },
         1},
        {"altro soggetto nei limiti",
         [](cUniBusSCAD& s) {
             soggetto(s, "P", 60, 10, 1);
             s.ImpostaSelTipoSoggetto("P");
             s.ImpostaSelTipoAttivaPassiva("A");
             s.ApplicaFiltro(int32_t{60}, int32_t{60}, FiltroGruppi);
             s.ApplicaFiltro(int32_t{1}, int32_t{20}, FiltroConti);
             s.ApplicaFiltro(int32_t{0}, int32_t{99}, FiltroSoggetto);
         },
         0},
        {"altro soggetto dell'altro lato",
         [](cUniBusSCAD& s) {
             soggetto(s, "P", 0, 0, 1);
             s.ImpostaSelTipoSoggetto("P");
             s.ImpostaSelTipoAttivaPassiva("P");
             s.ApplicaFiltro(int32_t{0}, int32_t{99}, FiltroSoggetto);
         },
         1},
        {"cliente nel codice",
         [](cUniBusSCAD& s) {
             soggetto(s, "C", 0, 0, 4);
             s.ImpostaSelTipoSoggetto("C");
             s.ApplicaFiltro(int32_t{1}, int32_t{10}, FiltroSoggetto);
         },
         0},
        {"cliente con conto",
         [](cUniBusSCAD& s) {
             soggetto(s, "C", 14, 1, 4);
             s.ImpostaSelTipoSoggetto("C");
             s.ApplicaFiltro(int32_t{1}, int32_t{10}, FiltroSoggetto);
         },
         1},
        {"fornitore fuori codice",
         [](cUniBusSCAD& s) {
             soggetto(s, "F", 0, 0, 40);
             s.ImpostaSelTipoSoggetto("F");
             s.ApplicaFiltro(int32_t{1}, int32_t{10}, FiltroSoggetto);
         },
         1},
        {"soggetto mai scelto",
         [](cUniBusSCAD& s) {
             soggetto(s, "C", 0, 0, 4);
             s.ApplicaFiltro(int32_t{1}, int32_t{10}, FiltroSoggetto);
         },
         1},
        {"data documento per 'p'",
         [](cUniBusSCAD& s) {
             soggetto(s, "P", 0, 0, 1);
             s.ImpostaSelTipoSoggetto("p");
             s.ImpostaFldDataDocumento(numeroGiorno(2023, 5, 1));
             s.ApplicaFiltro(numeroGiorno(2024, 1, 1), numeroGiorno(2024, 12, 31),
                             FiltroDataDocumento);
         },
         1},
        {"data documento saltata per 'P'",
         [](cUniBusSCAD& s) {
             soggetto(s, "P", 0, 0, 1);
             s.ImpostaSelTipoSoggetto("P");
             s.ImpostaFldDataDocumento(numeroGiorno(2023, 5, 1));
             s.ApplicaFiltro(numeroGiorno(2024, 1, 1), numeroGiorno(2024, 12, 31),
                             FiltroDataDocumento);
         },
         0},
        {"posizioni 'ia' ammettono I",
         [](cUniBusSCAD& s) {
             s.ImpostaFldPosizione(1);
             s.ApplicaFiltro(testo("ia"), {}, FiltroPosizioni);
         },
         0},
        {"posizioni 'C' escludono X",
         [](cUniBusSCAD& s) {
             s.ImpostaFldPosizione(32);
             s.ApplicaFiltro(testo("C"), {}, FiltroPosizioni);
         },
         1},
        {"tipi di pagamento '123' ammettono 2",
         [](cUniBusSCAD& s) {
             s.ImpostaFldTipoScadenza(2);
             s.ApplicaFiltro(testo("123"), {}, FiltroTipiPagamento);
         },
         0},
        {"stato vuoto con 'A '",
         [](cUniBusSCAD& s) {
             s.ImpostaFldStatoScadenzaPerConto("");
             s.ApplicaFiltro(testo("A "), {}, FiltroStatiPerConto);
         },
         0},
        {"stato vuoto con 'A'",
         [](cUniBusSCAD& s) {
             s.ImpostaFldStatoScadenzaPerConto("");
             s.ApplicaFiltro(testo("A"), {}, FiltroStatiPerConto);
         },
         1},
        {"scadenza nel periodo, banca fuori",
         [](cUniBusSCAD& s) {
             s.ImpostaFldDataScadenza(numeroGiorno(2024, 3, 31));
             s.ImpostaFldCodiceBancaAzienda(3);
             s.ApplicaFiltro(numeroGiorno(2024, 1, 1), numeroGiorno(2024, 3, 31),
                             FiltroDataScadenza);
             s.ApplicaFiltro(int32_t{1}, int32_t{2}, FiltroBancaAzienda);
         },
         1},
        {"condizione svuotata",
         [](cUniBusSCAD& s) {
             s.ImpostaFldCodiceBancaAzienda(3);
             s.ApplicaFiltro(int32_t{1}, int32_t{2}, FiltroBancaAzienda);
             s.ApplicaFiltro(int32_t{1}, int32_t{2});
         },
         0},
    };
    for (const Caso& k : casi) {
        s.SetDefault(true);
        s.ApplicaFiltro({}, {});
        s.ImpostaSelTipoSoggetto("");
        s.ImpostaSelTipoAttivaPassiva("");
        k.prepara(s);
        EXPECT_EQ(s.Filter(), k.atteso) << k.nome;
    }
}

// A listener that answers the records of a load and counts the notices.
struct Ascoltatore : AscoltatoreLink {
    void StartLoad(const std::string&) override { ++inizi; }
    void OnLoad(const std::string&, int& azione, std::string& chiave) override {
        chiavi.push_back(chiave);
        if (risposte.size() > offerte) azione = risposte[offerte];
        ++offerte;
    }
    void EndLoad(const std::string&) override { ++fini; }
    std::vector<int> risposte;
    std::vector<std::string> chiavi;
    std::size_t offerte = 0;
    int inizi = 0, fini = 0;
};

std::vector<std::string> chiaviItems(cUniBusSCAD& s) {
    std::vector<std::string> k;
    for (const auto& i : *s.Items())
        k.push_back(i->Key());
    return k;
}

TEST(ScadenzeSoggetti, CaricamentoEPrimaUltima) {
    testing::RadiceTemporanea radice;
    const int32_t gen = numeroGiorno(2024, 1, 31), feb = numeroGiorno(2024, 2, 29),
                  mar = numeroGiorno(2024, 3, 31), apr = numeroGiorno(2024, 4, 30);
    // Three bank receipts of customer 4 (an invoice of 3,660.00 in three instalments of
    // 1,220.00), a payable direct remittance to supplier 40 and one to a ledger account.
    scadenze(radice, {{1, "A", "C", 0, 0, 4, gen, "P", 2, "1220.00"},
                      {2, "A", "C", 0, 0, 4, feb, "A", 2, "1220.00"},
                      {3, "A", "C", 0, 0, 4, mar, "A", 2, "1220.00"},
                      {4, "P", "F", 0, 0, 40, feb, "A", 1, "850.00"},
                      {5, "P", "P", 60, 10, 1, apr, "A", 1, "122.00"}});
    cUniBusSCAD s;
    s.ImpostaCodiceAzienda(1);
    ASSERT_GE(s.OpenArchivio(1, 1, 2), 0);
    // Key 2 (due date, side) from February to March: 2, 4, 3 in date order.
    s.SetKey2(feb, "", 0);
    s.SetKey2(mar, "z", cUniEnv01::MAX_LONG, true);
    Ascoltatore a;
    s.LinkObject()->Aggiungi(a);
    s.Progress()->ImpostaVisible(true);
    EXPECT_EQ(s.Load("", true), 0);
    EXPECT_EQ(chiaviItems(s), (std::vector<std::string>{"K|2", "K|4", "K|3"}));
    EXPECT_EQ(s.Progress()->Testo(1), "Caricamento dati scadenze ");
    EXPECT_EQ(s.Progress()->Testo(2), "Azienda :1");
    // The walk ended on the first record past the range, April's.
    EXPECT_EQ(s.Progress()->Testo(3), "Scadenza N.° 5 del 30/04/2024");
    // Only the open receivables: the position list.
    s.ApplicaFiltro(testo("A"), {}, FiltroPosizioni);
    s.ApplicaFiltro(testo("A"), testo("A"), FiltroAttivaPassiva);
    s.SetKey2(0, "", 0);
    EXPECT_EQ(s.Load("", true), 0);
    EXPECT_EQ(chiaviItems(s), (std::vector<std::string>{"K|2", "K|3"}));
    s.ApplicaFiltro({}, {});
    // Without the range the walk reaches the archive's end. Each load starts from the key in
    // the record, which the last load left on the record it read last.
    s.SetKey2(0, "", 0);
    EXPECT_EQ(s.Load("", true, false), 0);
    EXPECT_EQ(s.Items()->Count(), 5);
    // The link object: 2 skips the first record, -1 stops at the second.
    a.risposte = {2, -1};
    a.offerte = 0;
    a.chiavi.clear();
    s.SetKey2(0, "", 0);
    EXPECT_EQ(s.Load("", true, false), 1);
    EXPECT_EQ(s.Items()->Count(), 0);
    EXPECT_EQ(a.chiavi, (std::vector<std::string>{"K|1", "K|2"}));
    // Without items no key is offered and the items stay.
    a.risposte.clear();
    a.offerte = 0;
    a.chiavi.clear();
    s.SetKey2(gen, "", 0);
    s.SetKey2(gen, "z", cUniEnv01::MAX_LONG, true);
    EXPECT_EQ(s.Load("", false), 0);
    EXPECT_EQ(a.chiavi, (std::vector<std::string>{""}));
    EXPECT_EQ(s.Items()->Count(), 0);
    s.ImpostaAddItemWithoutKey(true);
    s.SetKey2(gen, "", 0);
    EXPECT_EQ(s.Load("", true), 0);
    ASSERT_EQ(s.Items()->Count(), 1);
    EXPECT_EQ(s.Items()->Item(std::size_t{0})->Key(), "K|1");
    EXPECT_EQ(s.Items()->Item("K|1"), nullptr);
    // The items walked back: line 3 names the progressive of each.
    EXPECT_EQ(s.LoadItems(), 0);
    EXPECT_EQ(s.Progress()->Testo(3), "1");
    s.LinkObject()->Rimuovi(a);
    EXPECT_EQ(a.inizi, a.fini);

    // First and last by progressive, on an archive open on key 5: left on key 5.
    ASSERT_GE(s.OpenArchivio(1, 1, 5), 0);
    EXPECT_EQ(s.FindFirstLast(), 0);
    EXPECT_EQ(s.FldProgressivo(), 1);
    EXPECT_EQ(s.FindFirstLast(true), 0);
    EXPECT_EQ(s.FldProgressivo(), 5);
    EXPECT_EQ(s.Archivio()->IndexKey(), 5);
    s.CloseArchivio();
    EXPECT_EQ(s.FindFirstLast(true), 0);
    EXPECT_EQ(s.FldProgressivo(), 5);
    EXPECT_EQ(s.Archivio()->Handle(), -1);
    s.CloseArchivio();
    // The coded fields of deadline 5 (payable, open, direct remittance, effective).
    scriviValore(*s.Record()->Campo("SCEFFPRE"), testo("E"));
    struct Decodifica {
        int32_t campo;
        bool ridotta;
        const char* atteso;
    };
    for (const Decodifica d : {Decodifica{0, false, "Aperta"}, Decodifica{0, true, "A"},
                               Decodifica{1, false, "Rimessa Diretta"}, Decodifica{1, true, "R.D."},
                               Decodifica{2, false, "Passiva"}, Decodifica{3, false, "Effettiva"},
                               Decodifica{4, false, ""}})
        EXPECT_EQ(s.GetDecodificaCombo(d.campo, d.ridotta), d.atteso) << d.campo << d.ridotta;
    s.ImpostaFldPosizione(16);
    EXPECT_EQ(s.GetDecodificaCombo(0), "");
    EXPECT_EQ(s.GetDecodificaCombo(0, true), "C");
    s.ImpostaFldTipoScadenza(8);
    EXPECT_EQ(s.GetDecodificaCombo(1, true), "");
    EXPECT_EQ(s.Error()->ErrorCount(), 0);

    // An empty archive has no last deadline; a missing one fails with the member in the trace.
    cUniBusSCAD vuoto;
    vuoto.ImpostaCodiceAzienda(2);
    testing::creaArchivio(pds::uniarc01::scad::tracciato, radice.dati() + "/Cont/00002/scad");
    EXPECT_EQ(vuoto.FindFirstLast(true), 1);
    vuoto.ImpostaCodiceAzienda(3);
    EXPECT_EQ(vuoto.FindFirstLast(), -1);
    EXPECT_EQ(vuoto.Error()->Trace(),
              (std::vector<std::string>{"KalArchiveObjects.cUniBusSCAD.FindFirstLast()"}));
}

}  // namespace
}  // namespace kal::archivi
