// The archive base class on a fixture archive: reads, saves, loads with filters and link answers,
// item walks, validation, paths and the error reports they leave in the shared collector.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/base/tests/classe_prova.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi::prova {
namespace {

// Built during static initialisation, so layout 900 is known under "UniArc01" before a test
// creates a cUniBusProva, which asks for it by that number.
const pds::RegistrazioneLayout registrazioneProva{"UniArc01", LAYOUT_PROVA,
                                                  tracciato_prova::tracciato};

// Builds the fixture archive at `percorso` and fills it with (kind, code, description) rows.
void costruisciArchivio(const std::string& percorso,
                        std::initializer_list<std::tuple<const char*, int, const char*>> righe) {
    // The folder is created on the real path, while ais_build and the class receive `percorso`
    // itself.
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto chiavi = pds::descrizioniChiavi(tracciato_prova::tracciato);
    // A fatal assertion returns from this helper alone, so the caller goes on; later failures in
    // the same test may merely follow from this one. It is also why the helper must return void.
    ASSERT_EQ(isam::ais_build(percorso.c_str(), tracciato_prova::tracciato.lunghezza, 0,
                              chiavi.data(), static_cast<int>(chiavi.size()), 0),
              0);
    cUniBusProva c;
    c.ImpostaPathArchivio(percorso);
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    for (const auto& [tipo, codice, descrizione] : righe) {
        // The loop sets three of the four fields, and one object serves every row: without
        // emptying the record, old content would pass from one row to the next.
        c.Record()->Svuota();
        c.ImpostaFldTipo(tipo);
        c.ImpostaFldCodice(codice);
        c.ImpostaFldDescrizione(descrizione);
        // Mode 2 appends. A row repeating an earlier kind and code would give 1 and fail here,
        // since key 0 admits no duplicates.
        ASSERT_EQ(c.Save(2), 0);
    }
}

// Counts what the link object tells and answers each record from a script.
struct Ascoltatore : AscoltatoreLink {
    std::vector<std::string> chiavi;
    std::vector<int> risposte;  // by record offered; 0 beyond the script
    int inizi = 0, fini = 0, presi = 0;
    void StartLoad(const std::string&) override { ++inizi; }
    void EndLoad(const std::string&) override { ++fini; }
    void OnLoad(const std::string&, int& azione, std::string& chiave) override {
        // The position is taken before the key is stored, so the first record offered gets
        // risposte[0]. Beyond the script `azione` keeps the value it came with. In the load cases
        // 0 takes the record, 1 skips it and -1 stops the walk.
        const std::size_t n = chiavi.size();
        chiavi.push_back(chiave);
        if (n < risposte.size()) azione = risposte[n];
    }
    void RecordLoaded(const std::string&, const std::string&) override { ++presi; }
};

// Each test gets its own temporary root and a freshly built archive, so what one test writes
// cannot reach another.
class ArchivioBase : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        // This is the path the class computes for identifier 19, which lets the tests open the
        // archive without setting a path.
        percorso = radice.dati() + "/Base/TabGen";
        costruisciArchivio(percorso, {{"A", 7, "Sette"}, {"A", 9, "Nove"}, {"B", 1, "Uno"}});
    }
    testing::RadiceTemporanea radice;
    std::string percorso;
};

TEST_F(ArchivioBase, LaLetturaDiUnaChiaveAssenteDa1SenzaSegnalazioni) {
    cUniBusProva c;
    ASSERT_GE(c.OpenArchivio(), 0);
    // A|8 falls between the stored A|7 and A|9: the read wants the exact key and does not move on
    // to the next record.
    c.SetKey0("A", 8);
    EXPECT_EQ(c.Read(), 1);
    c.SetKey0("A", 9);
    EXPECT_EQ(c.Read(), 0);
    EXPECT_EQ(c.FldDescrizione(), "Nove");
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

TEST_F(ArchivioBase, LAccodamentoDiUnaChiaveEsistenteDa1E140ESenzaScrivere) {
    cUniBusProva c;
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    c.SetKey0("A", 7);
    c.ImpostaFldDescrizione("Doppione");
    EXPECT_EQ(c.Save(2), 1);
    EXPECT_EQ(c.GetIsErrNo(), isam::EDUPL);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
    // Count and content are both checked: three records rule out an append, and "Sette" read back
    // rules out an overwrite of A|7. The key is set again and the record reread because the buffer
    // still holds "Doppione".
    EXPECT_EQ(c.GetNumberRecordArchivio(), 3);
    c.SetKey0("A", 7);
    ASSERT_EQ(c.Read(), 0);
    EXPECT_EQ(c.FldDescrizione(), "Sette");
}

TEST_F(ArchivioBase, IlCaricamentoFiltraPrendeSaltaEFermaComeRispondeIlLink) {
    struct Caso {
        const char* nome;
        const char* tipoDa;
        int codiceDa;
        const char* tipoA;
        int codiceA;
        std::vector<int> risposte;
        int esito;
        std::vector<std::string> items;
        int offerti;
    };
    // The outcome is 0 if at least one record was taken and 1 if none was, whatever ended the
    // walk. `offerti` counts questions to the link, including skipped and stopping records: "fermo
    // al secondo" offers two and keeps one. A record beyond the bound is not offered.
    const Caso casi[] = {
        {"tutto", "A", 0, "z", 99, {}, 0, {"K|A|7", "K|A|9", "K|B|1"}, 3},
        // The walk stops at the first record beyond a bound: B|1 exceeds kind A.
        {"fino ad A", "A", 0, "A", 99, {}, 0, {"K|A|7", "K|A|9"}, 2},
        // Each key field is tested on its own: A|9 exceeds code 8 and ends the walk.
        {"codice fino a 8", "A", 0, "z", 8, {}, 0, {"K|A|7"}, 1},
        // The first record is already beyond: nothing taken, the link never asked.
        {"oltre dal primo", "A", 8, "A", 5, {}, 1, {}, 0},
        {"salta il primo", "A", 0, "z", 99, {1}, 0, {"K|A|9", "K|B|1"}, 3},
        {"fermo al primo", "A", 0, "z", 99, {-1}, 1, {}, 1},
        {"fermo al secondo", "A", 0, "z", 99, {0, -1}, 0, {"K|A|7"}, 2},
        {"nessun record dopo la chiave", "C", 0, "z", 99, {}, 1, {}, 0},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        cUniBusProva c;
        Ascoltatore a;
        a.risposte = caso.risposte;
        c.LinkObject()->Aggiungi(a);
        ASSERT_GE(c.OpenArchivio(), 0);
        // The first call writes the starting key into the record, the second the upper bound into
        // the filter record. Both must be in place before Load.
        c.SetKey0(caso.tipoDa, caso.codiceDa);
        c.SetKey0(caso.tipoA, caso.codiceA, true);
        EXPECT_EQ(c.Load("prova", true, true), caso.esito);
        std::vector<std::string> chiavi;
        for (const auto& i : *c.Items())
            chiavi.push_back(i->Key());
        EXPECT_EQ(chiavi, caso.items);
        EXPECT_EQ(static_cast<int>(a.chiavi.size()), caso.offerti);
        // Start and end are announced once per load, even when nothing is taken or the link stops
        // it.
        EXPECT_EQ(a.inizi, 1);
        EXPECT_EQ(a.fini, 1);
        EXPECT_EQ(c.Error()->ErrorCount(), 0);
    }
}

TEST_F(ArchivioBase, UnArrestoDelFiltroConUnErroreInSospesoDaMenoUnoEAllungaLaTraccia) {
    cUniBusProva c;
    ASSERT_GE(c.OpenArchivio(), 0);
    c.Env()->GetNomeArchivio(4);  // an identifier without a name leaves one error pending
    c.SetKey0("A", 0);
    c.SetKey0("A", 99, true);
    // The walk stops at B|1, beyond kind A. In the table above such a stop gives 0; the entry
    // already pending in the collector turns it into -1.
    EXPECT_EQ(c.Load("prova", true, true), -1);
    ASSERT_EQ(c.Error()->Trace().size(), 1u);
    EXPECT_EQ(c.Error()->Trace()[0], "KalArchiveObjects.cUniBusProva.LoadIternal()");
    // The negative result of the load is recorded as an archive failure with number 0.
    const auto& ultima = c.Error()->Voci().back();
    EXPECT_EQ(ultima.membro, "KalArchiveObjects.cUniBusProva.Load()");
    EXPECT_EQ(ultima.numero, 0);
    EXPECT_EQ(ultima.codice, ERR_ARCHIVIO);
    // The failure does not undo the load: A|7 and A|9, taken before the stop, stay in the
    // collection.
    EXPECT_EQ(c.Items()->Count(), 2);
}

TEST_F(ArchivioBase, IlProgressoProprioVisibileFaCorrereIlCaricamentoEScriveLeRighe) {
    cUniBusProva c;
    c.Progress()->ImpostaVisible(true);
    ASSERT_GE(c.OpenArchivio(), 0);
    c.SetKey0("A", 0);
    c.SetKey0("z", 99, true);
    EXPECT_EQ(c.Load("", true, true), 0);
    EXPECT_EQ(c.Progress()->Corse(), std::vector<std::string>{"cUniBusProva.Load"});
    EXPECT_EQ(c.Progress()->Testo(1), "Caricamento prove");
    EXPECT_EQ(c.Progress()->Testo(3), "B 1");
    EXPECT_EQ(c.Items()->Count(), 3);

    // A progress object of the caller's: no run, no lines 1 and 2.
    auto esterno = std::make_shared<cProgress>();
    esterno->ImpostaVisible(true);
    cUniBusProva d;
    d.ImpostaProgress(esterno);
    ASSERT_GE(d.OpenArchivio(), 0);
    d.SetKey0("A", 0);
    d.SetKey0("z", 99, true);
    EXPECT_EQ(d.Load("", true, true), 0);
    EXPECT_TRUE(esterno->Corse().empty());
    EXPECT_EQ(esterno->Testo(1), "");
    EXPECT_EQ(esterno->Testo(3), "B 1");
}

TEST_F(ArchivioBase, IlGiroDegliItemRiportaIBufferNelRecordEFermaSuRichiesta) {
    cUniBusProva c;
    c.ImpostaAddItemWithoutKey(true);
    ASSERT_GE(c.OpenArchivio(), 0);
    c.SetKey0("A", 0);
    c.SetKey0("z", 99, true);
    ASSERT_EQ(c.Load("", true, true), 0);
    // Items without key keep the order of the load.
    EXPECT_EQ(c.Items()->Item("K|A|7"), nullptr);
    struct Giro : AscoltatoreLink {
        cUniBusProva* classe;
        std::vector<std::string> visti;
        // The description is read from the class, not from the item passed in: the right text
        // proves that LoadItems copied the item's buffer into the record before calling the
        // listener.
        void OnLoadItem(const std::string&, int& azione, ItemRecord&) override {
            visti.push_back(classe->FldDescrizione());
            if (visti.size() == 2) azione = -1;
        }
    } giro;
    // `classe` has no initial value and OnLoadItem dereferences it, so it must be set before
    // LoadItems runs.
    giro.classe = &c;
    c.LinkObject()->Aggiungi(giro);
    // Stopping at the second of three items still counts as success: "Uno" is not visited and the
    // result is 0.
    EXPECT_EQ(c.LoadItems(), 0);
    EXPECT_EQ(giro.visti, (std::vector<std::string>{"Sette", "Nove"}));
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

TEST_F(ArchivioBase, UnPercorsoImpostatoSostituisceQuelloCalcolato) {
    const std::string altrove = radice.dati() + "/Altrove/prove";
    costruisciArchivio(altrove, {{"Z", 1, "Altrove"}});
    cUniBusProva c;
    EXPECT_EQ(c.GetPathArchivio(false), radice.dati() + "/Base/TabGen");
    EXPECT_EQ(c.GetPathArchivio(true), radice.dati() + "/Base/Idx/TabGen");
    c.ImpostaPathArchivio(altrove);
    EXPECT_EQ(c.GetPathArchivio(false), altrove);
    // A path set by hand replaces the index path too, without an "Idx" folder. Z|1 exists only in
    // the other archive, so the read below proves which one was opened.
    EXPECT_EQ(c.GetPathArchivio(true), altrove);
    ASSERT_GE(c.OpenArchivio(), 0);
    c.SetKey0("Z", 1);
    EXPECT_EQ(c.Read(), 0);
    EXPECT_EQ(c.FldDescrizione(), "Altrove");
}

TEST_F(ArchivioBase, LAperturaFallitaSiSegnalaELArchivioNonRisultaChiuso) {
    cUniBusProva c;
    EXPECT_TRUE(c.IsArchivioClosed());
    // Counting the records of a closed archive gives 0 and leaves no entry; the single entry
    // checked later comes from the failed open.
    EXPECT_EQ(c.GetNumberRecordArchivio(), 0);
    c.ImpostaPathArchivio(radice.dati() + "/Base/manca");
    EXPECT_EQ(c.OpenArchivio(), -1);
    // A failed open leaves a negative handle other than -1: not closed.
    EXPECT_FALSE(c.IsArchivioClosed());
    ASSERT_EQ(c.Error()->ErrorCount(), 1);
    const auto& v = c.Error()->Voci()[0];
    EXPECT_TRUE(v.isam);
    EXPECT_EQ(v.membro, "KalArchiveObjects.cUniBusProva.OpenArchivio()");
    EXPECT_EQ(v.numero, isam::ENOENT_ARCHIVIO);
    EXPECT_EQ(v.descrizione, isam::testoErrore(isam::ENOENT_ARCHIVIO));
    EXPECT_EQ(v.percorso, radice.dati() + "/Base/manca");
    EXPECT_EQ(v.operazione, "<OpenTable>");
    EXPECT_EQ(v.codice, 0x800405EEu);
    // Closing brings the object back to the closed state even though the open had failed.
    c.CloseArchivio();
    EXPECT_TRUE(c.IsArchivioClosed());
}

TEST_F(ArchivioBase, ChiaviDelFiltroDefaultEValidazione) {
    cUniBusProva c;
    // A key written into the filter record leaves the record alone.
    c.SetKey0("A", 7);
    c.SetKey0("B", 9, true);
    EXPECT_EQ(c.FldTipo(), "A");
    EXPECT_EQ(c.FldCodice(), 7);
    // The record is tested against the key passed in, not against the filter record, which holds
    // B|9 here. A|7 is within A|7 and gives 0; it exceeds A|6 and gives -1.
    EXPECT_EQ(c.FilterKey0("A", 7), 0);
    EXPECT_EQ(c.FilterKey0("A", 6), -1);
    EXPECT_EQ(c.GetItemKey(), "K|A|7");
    EXPECT_EQ(c.GetItemKey({testo("C"), 12}), "K|C|12");

    // The record is cleared before the defaults are written: code 7 falls to 0, and the kind is
    // "A" because scriviDefault puts it there.
    c.SetDefault(true);
    EXPECT_EQ(c.FldTipo(), "A");
    EXPECT_EQ(c.FldCodice(), 0);
    // Operation 0 raises just the level 2 message for the missing description, which makes the
    // record invalid. Below, operation 1 with a description raises just the level 1 message, and
    // that does not prevent a result of 0.
    EXPECT_EQ(c.IsValid(0), 1);
    ASSERT_EQ(c.Messages()->Count(), 1);
    EXPECT_EQ(c.Messages()->Item(0)->Campo(), "PRVDESCR");
    c.ImpostaFldDescrizione("Presente");
    EXPECT_EQ(c.IsValid(1), 0);
    EXPECT_EQ(c.Messages()->Types(), 1);

    // A listener that cancels a message keeps it out of the collection.
    struct Censore : AscoltatoreLink {
        void OnMessage(MessageRecord& m, int& risposta) override {
            if (m.Campo() == "PRVIMPORTO") risposta = 1;
        }
    } censore;
    c.LinkObject()->Aggiungi(censore);
    EXPECT_EQ(c.IsValid(1), 0);
    // The message left by the previous validation is gone as well: IsValid starts from an empty
    // collection.
    EXPECT_EQ(c.Messages()->Count(), 0);
    EXPECT_EQ(c.LinkObject()->Operation(), 1);
}

TEST_F(ArchivioBase, VisteELeLoroSegnalazioni) {
    cUniBusProva c;
    EXPECT_EQ(c.GetPdsNameVista(0, true), "UNIPRVV0.x");
    // nomeVista gives empty text for type 3; GetPdsNameVista passes it on and records the failure
    // with the type in the member name.
    EXPECT_EQ(c.GetPdsNameVista(3), "");
    ASSERT_EQ(c.Error()->ErrorCount(), 1);
    EXPECT_EQ(c.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusProva.GetPdsNameVista(3)");
    EXPECT_EQ(c.Error()->Voci()[0].codice, 0x800405EFu);
    // Without a view service nothing is chosen and the record stays as it was.
    c.SetKey0("A", 7);
    EXPECT_NE(c.Vista(0), 0);
    EXPECT_EQ(c.FldCodice(), 7);
}

TEST_F(ArchivioBase, UnCollettoreCondivisoRaccoglieIGuastiDiPiuOggetti) {
    auto comune = std::make_shared<cError>();
    cUniBusProva a, b;
    // The collector must be shared before the opens, or each failure would land in the object's
    // own one. The last check compares the collectors' identity, not their content.
    a.ImpostaError(comune);
    b.ImpostaError(comune);
    a.ImpostaPathArchivio(radice.dati() + "/Base/manca");
    b.ImpostaPathArchivio(radice.dati() + "/Base/manca2");
    a.OpenArchivio();
    b.OpenArchivio();
    EXPECT_EQ(comune->ErrorCount(), 2);
    EXPECT_EQ(a.Error(), b.Error());
}

}  // namespace
}  // namespace kal::archivi::prova
