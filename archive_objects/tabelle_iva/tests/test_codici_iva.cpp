// The VAT codes on a fixture "Civa" with its companions (the flat-rate table, the export code
// table, a scripted ISO country table and scripted link codes of the annual return): the field
// encodings, the locked range and the next code, the look-ups and natures, the mandatory fields
// and the consistency checks with their messages and levels, the check of the daily-receipts
// file's rate or nature, and the completion after a change.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "archive_objects/tabelle_iva/codici_iva.hpp"
#include "archive_objects/tabelle_iva/dati_annuali_iva.hpp"
#include "archive_objects/tabelle_iva/tabella_forfettaria.hpp"
#include "platform/descriptors/uniarc01/codici_iva.hpp"
#include "platform/descriptors/uniarc01/dati_annuali_iva.hpp"
#include "platform/descriptors/uniarc01/edifact.hpp"
#include "platform/descriptors/uniarc01/tabella_forfettaria.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

using core::Dec;

// One row of the fixture archive. The defaulted members let a test give just code, description and
// rate. A tipologia of 0 means "do not write the kind": the record keeps what SetDefault left, and
// the kind is then read from the rate.
struct Codice {
    int32_t codice;
    const char* descrizione;
    int aliquota;  // whole percent
    const char* rigo = "";
    int32_t tipologia = 0;
    int32_t categoria = 1;
};

// The archive "Civa" with the codes given.
void codiciIva(const testing::RadiceTemporanea& radice, std::initializer_list<Codice> codici) {
    testing::creaArchivio(pds::uniarc01::codici_iva::tracciato, radice.dati() + "/Cont/Base/Civa");
    cUniBusCIVA c;
    // A failing ASSERT leaves this helper and not the calling test, which would go on with an
    // archive that is incomplete. The archive has to be created first, since the object opened
    // here works on the file under the test's temporary root.
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    for (const Codice& r : codici) {
        // The same object writes each row, so the record goes back to its defaults first. Without
        // this a line or a kind given for one code would be saved again with the next.
        c.SetDefault(true);
        c.SetKey0(r.codice);
        c.ImpostaFldDescrizione(r.descrizione);
        c.ImpostaFldAliquotaIva(Dec::daIntero(r.aliquota));
        c.ImpostaFldDichiarazioneAnnualeIva(r.rigo);
        c.ImpostaFldCategoria(r.categoria);
        // Writing the kind is skipped for 0 so that rows such as {22, "Aliquota 22%", 22} exercise
        // the reading by rate, while a row such as 41 stores its kind 4 explicitly.
        if (r.tipologia != 0) c.ImpostaFldTipologiaOperazioni(r.tipologia);
        ASSERT_EQ(c.Save(2), 0);
    }
    // Closed here so that a test starts with its own object and decides itself whether to open the
    // archive or to leave that to the method under test.
    c.CloseArchivio();
}

// The export code table: kind, code, description, nature.
void tabellaEdifact(const testing::RadiceTemporanea& radice,
                    std::initializer_list<std::array<const char*, 4>> righe) {
    namespace edi = pds::uniedift::edifact;
    radice.cartellaDati("/usr/base");
    testing::creaArchivio(edi::tracciato, std::string(edi::ARCHIVIO));
    toolbox::AISArchivio a;
    ASSERT_TRUE(a.OpenTable(edi::ARCHIVIO, 3, 1, 1));
    toolbox::AISRecord r(edi::tracciato);
    r.ImpostaNumeroArchivio(a.Handle());
    for (const auto& riga : righe) {
        // One record serves the whole table, so it is emptied before each row; otherwise a field
        // could keep the value of the row before.
        r.Svuota();
        scriviValore(*r.Campo("EDITIPOREC"), testo(riga[0]));
        scriviValore(*r.Campo("EDICODEDIFACT"), testo(riga[1]));
        scriviValore(*r.Campo("EDIDESCRIZ"), testo(riga[2]));
        // The fourth column goes into two fields, EDINATURA and EDITIPOPA. The row "C", "N2.2"
        // therefore holds "N2" in both, and a row of kind "I" with an empty fourth column leaves
        // both empty.
        scriviValore(*r.Campo("EDINATURA"), testo(riga[3]));
        scriviValore(*r.Campo("EDITIPOPA"), testo(riga[3]));
        ASSERT_EQ(r.Save(2), 0);
    }
    a.Chiudi();
}

// A scripted ISO country table: code -> (description, in the European Union).
class PaesiIso : public TabellaPaesi {
  public:
    explicit PaesiIso(std::map<std::string, std::pair<std::string, bool>> paesi)
        : paesi_(std::move(paesi)) {}
    bool HaArchivio() const override { return aperto_; }
    void OpenArc(int, int, int) override { aperto_ = true; }
    int Index() const override { return 0; }
    void ImpostaIndex(int) override {}
    void SetKey0(const std::string& c) override { codice_ = c; }
    // Returns 0 when the code is found and 1 when it is not. After a 1 corrente_ is the end
    // iterator, so Descrizione and PaeseCEE may be called only after a 0: "FR" can be described,
    // "XX" must stop at the result of this call.
    int Read() override {
        ++letture;
        corrente_ = paesi_.find(codice_);
        return corrente_ == paesi_.end() ? 1 : 0;
    }
    std::string Descrizione() const override { return corrente_->second.first; }
    bool PaeseCEE() const override { return corrente_->second.second; }
    void CloseArc() override { aperto_ = false; }
    static inline int letture = 0;

  private:
    std::map<std::string, std::pair<std::string, bool>> paesi_;
    // An iterator into this object's own map. It is declared after paesi_ because decltype needs
    // that name, and it would still point into the source's map if the object were copied; the
    // factory hands the table out by unique_ptr instead.
    decltype(paesi_)::const_iterator corrente_{};
    std::string codice_;
    bool aperto_ = false;
};

// Installs the ISO table and the link codes of the annual return of 2023 (AGR and MOSS with no
// line, VE30 and VF17 with their lines) for one test.
struct Esterni {
    // Both hooks are global to the process, and the link-code lambda keeps this object's address
    // to count the requests. The object must therefore stay where it is, as a local of the test,
    // until its destructor takes the hooks away.
    Esterni() {
        impostaCreaTabellaPaesi([](std::string_view) {
            return std::make_unique<PaesiIso>(std::map<std::string, std::pair<std::string, bool>>{
                {"FR", {"Francia", true}}, {"CH", {"Svizzera", false}}});
        });
        impostaCollegamentiIva(
            [this](int32_t anno, std::string& b) {
                // Counted before the year is looked at, so a request for a year with no codes
                // would count too. The test of the annual line uses this number to see that the
                // codes of a year are not asked for again.
                ++richiesteCodici;
                if (anno != 2023) return 0;
                // The codes are handed over as one text with six characters to a code, padded with
                // blanks: four codes make the 24 characters replaced. The result is the number of
                // codes, and 0 for other years leaves the buffer as it came.
                b.replace(0, 24, "AGR   MOSS  VE30  VF17  ");
                return 4;
            },
            [](int32_t, const std::string& codice, std::string& b) {
                // The code arrives padded to six characters, hence the blanks in the comparison.
                // AGR and MOSS are in the year's list but give 0 here, which makes them known
                // codes without a line; VE30 and VF17 give 1 and their line.
                if (codice == "VE30  ") b.replace(0, 6, "VE30  ");
                if (codice == "VF17  ") b.replace(0, 6, "VF17  ");
                return codice.starts_with("VE30") || codice.starts_with("VF17") ? 1 : 0;
            });
    }
    // Running in the destructor, the removal also happens when an ASSERT leaves the test early. A
    // hook left behind would use the address of a dead object in the next test that asks for link
    // codes.
    ~Esterni() {
        impostaCreaTabellaPaesi(nullptr);
        impostaCollegamentiIva(nullptr, nullptr);
    }
    int richiesteCodici = 0;
};

// No archive is created for this test: the fields are written and read on the object's record in
// memory, and the temporary root serves the path checks near the end. The steps share one record,
// so a value set early, such as the rate, still counts further down.
TEST(CodiciIva, CampiEConvertitori) {
    testing::RadiceTemporanea radice;
    cUniBusCIVA c;
    // The operation kind stored as 0 reads by the rate: not subject without, taxable with.
    c.ImpostaFldTipologiaOperazioni(64);
    EXPECT_EQ(c.FldTipologiaOperazioni(), 1);
    // The kind is not written again here, yet its reading moves from 1 to 64. It is worked out at
    // each reading from the stored 0 and the rate then in the record, so the order of the two
    // setters does not matter for it.
    c.ImpostaFldAliquotaIva(Dec::daIntero(22));
    EXPECT_EQ(c.FldTipologiaOperazioni(), 64);
    struct Caso {
        int32_t scritto, memorizzato;
    };
    // The kinds are separate bits outside and small numbers in the record: 2 is stored as 1 and
    // 128 as 6. Not subject (1) and taxable (64) share the stored 0, which is why the rate has to
    // tell them apart. A 3 is no single kind and falls back to 0.
    for (const Caso k :
         {Caso{1, 0}, Caso{64, 0}, Caso{0, 0}, Caso{2, 1}, Caso{128, 6}, Caso{3, 0}}) {
        // The result is read from the raw field and not through the getter, which would hide the
        // stored number behind the conversion by rate.
        c.ImpostaFldTipologiaOperazioni(k.scritto);
        EXPECT_EQ(std::get<int32_t>(leggiValore(*c.Record()->Campo("CIVOPERIMPESE"))),
                  k.memorizzato)
            << k.scritto;
    }
    // Categories: stored 0 reads 1, 2 reads 4; writing 1 stores 0; above 13 reads 0.
    c.ImpostaFldCategoria(1);
    EXPECT_EQ(std::get<int32_t>(leggiValore(*c.Record()->Campo("CIVCATE"))), 0);
    EXPECT_EQ(c.FldCategoria(), 1);
    // Planted through the raw field to get a number beyond the last category, 13, into the record;
    // the getter must then answer 0 and not a category that does not exist.
    scriviValore(*c.Record()->Campo("CIVCATE"), int32_t{14});
    EXPECT_EQ(c.FldCategoria(), 0);
    // With 4 the description is the category's of that value, whatever the record holds.
    EXPECT_EQ(c.FldCategoriaDescrizione(4), "Concorre al calcolo della Cassa Previdenza.");
    c.ImpostaFldCategoria(1024);
    // A first argument of 0 asks for the description of the record's own category, here the 1024
    // written just above, while the 4 passed earlier named a category itself. The two flags select
    // the short form of the text.
    EXPECT_EQ(c.FldCategoriaDescrizione(0, true, true), "CONC. CALC. RIT. ENASARCO");
    // The kind: stored 5 reads 0; writing 0 stores 0.
    scriviValore(*c.Record()->Campo("CIVTIPO"), int32_t{5});
    EXPECT_EQ(c.FldTipoIVA(), 0);
    c.ImpostaFldTipoIVA(2);
    EXPECT_EQ(c.FldTipoIvaDescrizione(), "Riportato su Chiusura IVA e Dichiarazione IVA");
    // The regime: "1" IOSS (2), "2" OSS (1); writing 3 stores an empty text.
    scriviValore(*c.Record()->Campo("CIVTIPOIOSS"), testo("1"));
    EXPECT_EQ(c.FldTipoRegimeOpzionale(), 2);
    EXPECT_EQ(c.FldTipoRegimeOpzionaleDescrizione(0, false, true), "IOSS");
    c.ImpostaFldTipoRegimeOpzionale(3);
    EXPECT_EQ(c.FldTipoRegimeOpzionale(), 0);
    EXPECT_EQ(std::get<std::string>(leggiValore(*c.Record()->Campo("CIVTIPOIOSS"))), "");
    // "S"/"N" flags: "s" reads False; "X" flags written False leave the field empty.
    scriviValore(*c.Record()->Campo("CIVRIPRE"), testo("s"));
    EXPECT_FALSE(c.FldStampaSuiRegistriIVA());
    // A False is stored in two ways. This flag gets a real "N", whereas the one for discontinued
    // codes further down goes back to an empty field, so code reading the raw fields cannot treat
    // the two alike.
    c.ImpostaFldEscludiElenchiClifor(false);
    EXPECT_EQ(std::get<std::string>(leggiValore(*c.Record()->Campo("CIVESCLCF"))), "N");
    c.ImpostaFldDismesso(true);
    EXPECT_TRUE(c.FldDismesso());
    c.ImpostaFldDismesso(false);
    EXPECT_EQ(std::get<std::string>(leggiValore(*c.Record()->Campo("CIVOBSO"))), "");
    c.ImpostaFldVersione(7);
    // The 7 just written does not show: the version goes on reading 0.
    EXPECT_EQ(c.FldVersione(), 0);
    // The description of the record's kind tells the caller whether the code has a rate.
    c.ImpostaFldTipologiaOperazioni(0);
    // Started as False so that the True found afterwards must come from the call. The record still
    // has the 22 % set near the top, so the kind 0 reads as taxable and the description is the one
    // for a code with a rate.
    bool conAliquota = false;
    EXPECT_EQ(c.FldTipologiaOperazioniDescrizione(0, &conAliquota, true), "Impon.");
    EXPECT_TRUE(conAliquota);
    EXPECT_EQ(c.FldTipologiaOperazioniDescrizione(128), "Escluse art. 15");
    // With the second argument True the stored 0, shared by two kinds, is resolved as taxable, 64.
    // The static converter has no record and so no rate to look at; the caller has to supply that
    // knowledge.
    EXPECT_EQ(cUniBusCIVA::GetEnumTipologiaOperazioniCivaFromValue(0, true), 64);
    // The stored category is the exponent of the outer value: 8192 is 2 to the 13th, so 13, just
    // as the first category, 1, is stored as 0 and a stored 2 reads 4.
    EXPECT_EQ(cUniBusCIVA::GetValueCategoriaCivaFromEnum(8192), 13);
    // The numbers of the regime cross over between the two forms: the outer 1 is stored as "2",
    // and the stored "1" read as 2 above.
    EXPECT_EQ(cUniBusCIVA::GetValueTipoRegimeOpzionaleFromEnum(1), "2");
    // Defaults: first category, carried to the return, printed on the registers.
    c.SetDefault(true);
    EXPECT_EQ(c.FldCategoria(), 1);
    EXPECT_EQ(c.FldTipoIVA(), 2);
    EXPECT_TRUE(c.FldStampaSuiRegistriIVA());
    EXPECT_TRUE(c.FldStampaDescrizioneSuRegistroIVA());
    EXPECT_FALSE(c.FldEscludiElenchiBlackList());
    EXPECT_EQ(c.GetItemKey(7), "K|7");
    EXPECT_EQ(c.GetPdsNameVista(0, true), "UniCivV1.x");
    EXPECT_EQ(c.GetPathArchivio(), radice.dati() + "/Cont/Base/Civa");
    EXPECT_EQ(c.GetPathArchivio(true), radice.dati() + "/Cont/Base/Idx/Civa");
    // The companion for the annual data is made on demand. Working on fields and paths has not
    // needed it, so it is still null here, while after the checks of the consistency test it is
    // there.
    EXPECT_EQ(c.DatiIvaAnno(), nullptr);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

TEST(CodiciIva, ApplicazioneElencata) {
    testing::RadiceTemporanea radice;
    codiciIva(radice, {});
    tabellaEdifact(radice, {{"C", "N3", "Non imponibili", "N3"}});
    // Only in the listed applications is the XML nature code checked against the kind.
    for (const auto& [applicazione, messaggi] :
         {std::pair{"CNT", 1}, std::pair{"Cnt", 0}, std::pair{"", 0}}) {
        // The comparison minds upper and lower case: "CNT" is a listed application and "Cnt" is
        // not. The setting belongs to the whole process, so it is written anew on each turn.
        env::impostaImpostazione("ApplicazioneAttiva", applicazione);
        cUniBusCIVA c;
        c.SetDefault(true);
        // "N3" is in the export table under kind "C", so the code itself is accepted. The message
        // expected for "CNT" can then come only from the exempt kind, 4, which does not go with a
        // nature of operations not taxable.
        c.ImpostaFldEsportazioneXML("N3");
        c.ImpostaFldTipologiaOperazioni(4);
        EXPECT_EQ(c.ControllaDati(DatiCivaTipologiaOperazioni), 0);
        EXPECT_EQ(c.Messages()->Count(), messaggi) << applicazione;
    }
    // Emptied again because the setting outlives this test, and a listed application left in place
    // could add messages to the checks of the tests that follow.
    env::impostaImpostazione("ApplicazioneAttiva", "");
}

TEST(CodiciIva, CodiciBlindatiEProssimoCodice) {
    struct Caso {
        std::vector<int32_t> codici;
        int32_t prossimo;
    };
    // The next code is the highest one below 1000 plus one. With 1 to 5 and three locked codes it
    // is 6; with locked codes alone it is 1. With 22 and 999 the follower would be 1000, in the
    // locked range, so the answer is -2 although lower numbers are free: gaps are not filled.
    const Caso casi[] = {
        {{}, 1},           {{1, 2, 3, 4, 5}, 6}, {{1, 2, 3, 4, 5, 1000, 1001, 1010}, 6},
        {{1000, 1010}, 1}, {{22, 999}, -2},      {{22, 999, 1000}, -2},
    };
    for (const Caso& k : casi) {
        // A root for each case, since the codes of one case left in the archive would change the
        // next one's answer.
        testing::RadiceTemporanea radice;
        testing::creaArchivio(pds::uniarc01::codici_iva::tracciato,
                              radice.dati() + "/Cont/Base/Civa");
        cUniBusCIVA c;
        ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
        for (int32_t codice : k.codici) {
            c.SetDefault(true);
            c.SetKey0(codice);
            c.ImpostaFldDescrizione("Codice " + std::to_string(codice));
            ASSERT_EQ(c.Save(2), 0);
        }
        // Closed on purpose: GetNextCodice has to open the archive on its own, and the check after
        // it makes sure that it closes what it opened.
        c.CloseArchivio();
        EXPECT_EQ(c.GetNextCodice(), k.prossimo) << k.codici.size();
        EXPECT_TRUE(c.IsArchivioClosed());
    }
    // Code 999 is saved as it is, 1000 locked.
    testing::RadiceTemporanea radice;
    // The helper writes no lock flag, so what is read back below has been derived from the number
    // when the record was saved. The two codes sit on either side of the limit.
    codiciIva(radice, {{999, "Ultimo libero", 22}, {1000, "Primo blindato", 22}});
    cUniBusCIVA c;
    ASSERT_EQ(c.ReadCodiceIVA(999), 0);
    EXPECT_FALSE(c.FldBlindato());
    ASSERT_EQ(c.ReadCodiceIVA(1000), 0);
    EXPECT_TRUE(c.FldBlindato());
    // A code that is not in the archive gives 1 and reports no error; a negative result is kept
    // for an archive that cannot be read. Callers must tell the two apart.
    EXPECT_EQ(c.ReadCodiceIVA(5), 1);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
    // Without the archive: -1, the open's failure and the member in the trace.
    std::filesystem::remove(env::percorsoReale(radice.dati() + "/Cont/Base/Civa.dat"));
    EXPECT_EQ(c.GetNextCodice(), -1);
    EXPECT_EQ(c.ReadCodiceIVA(22), -1);
    // One error for each of the two failed calls. The entry names the member where the failure
    // arose, OpenArchivio, while the trace lists the callers it passed through, gathered over both
    // calls in their order.
    ASSERT_EQ(c.Error()->ErrorCount(), 2);
    EXPECT_EQ(c.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusCIVA.OpenArchivio()");
    EXPECT_EQ(c.Error()->Trace(),
              (std::vector<std::string>{"KalArchiveObjects.cUniBusCIVA.GetNextCodice()",
                                        "KalArchiveObjects.cUniBusCIVA.ReadCodiceIva()"}));
}

TEST(CodiciIva, CaricamentoEInserimentoOrdinato) {
    testing::RadiceTemporanea radice;
    codiciIva(radice, {{4, "Aliquota 4%", 4},
                       {10, "Aliquota 10%", 10},
                       {20, "Aliquota 20%", 20},
                       {22, "Aliquota 22%", 22}});
    cUniBusCIVA c;
    ASSERT_GE(c.OpenArchivio(1, 1, 0), 0);
    // The first call sets the start of the range and the one with True its end. Both ends belong
    // to the range: 10 and 20 are loaded, 4 and 22 are not.
    c.SetKey0(10);
    c.SetKey0(20, true);
    EXPECT_EQ(c.Load("", true), 0);
    std::vector<std::string> chiavi;
    for (const auto& i : *c.Items())
        chiavi.push_back(i->Key());
    EXPECT_EQ(chiavi, (std::vector<std::string>{"K|10", "K|20"}));
    // Code 15 goes before code 20; code 20 again is refused and reported.
    c.SetDefault(true);
    c.ImpostaFldCodice(15);
    // InsertSort places the item by the code passed and returns it; null means that nothing was
    // inserted. The loaded list is already in code order, so 15 lands between 10 and 20.
    ASSERT_NE(c.InsertSort(15, c.Record()->Buffer()), nullptr);
    chiavi.clear();
    for (const auto& i : *c.Items())
        chiavi.push_back(i->Key());
    EXPECT_EQ(chiavi, (std::vector<std::string>{"K|10", "K|15", "K|20"}));
    // The buffer still carries code 15 while 20 is passed, so the refusal rests on the code
    // argument. The list keeps its three items and the duplicate is reported as an error, unlike a
    // code not found in a look-up.
    EXPECT_EQ(c.InsertSort(20, c.Record()->Buffer()), nullptr);
    EXPECT_EQ(c.Items()->Count(), 3);
    ASSERT_EQ(c.Error()->ErrorCount(), 1);
    EXPECT_EQ(c.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusCIVA.InsertSort()");
    c.CloseArchivio();
    // Descriptions through the companion leave the object's own record alone.
    c.SetDefault(true);
    c.ImpostaFldCodice(99);
    // A value no call would give. It is still there after a code found, the code 0 and a code not
    // in the archive, which shows that the argument is written only for something other than these
    // outcomes.
    int32_t errore = -7;
    EXPECT_EQ(c.GetDescrizioneCodiceIva(22, false, &errore), "Aliquota 22%");
    EXPECT_EQ(c.GetDescrizioneCodiceIva(0, false, &errore), "");
    EXPECT_EQ(c.GetDescrizioneCodiceIva(23, false, &errore), "");
    EXPECT_EQ(errore, -7);
    // The look-ups above ran with 99 in the record. Finding it again proves that they did not read
    // through this object's own record, as ReadCodiceIVA does.
    EXPECT_EQ(c.FldCodice(), 99);
}

TEST(CodiciIva, ClassificazioneENatura) {
    testing::RadiceTemporanea radice;
    // 22 %, exempt under art. 10 (VF341 would be exempt purchases; VE33 exempt sales), reverse
    // charge of construction subcontracts (VE354), zero rate, a withholding-tax code, intra-EU
    // sales not taxable (VE30), excluded art. 15, VAT included.
    codiciIva(radice, {{22, "Aliquota 22%", 22},
                       {41, "Esente art. 10", 0, "VE33", 4},
                       {54, "Reverse charge art. 17 c.6", 0, "VE354", 8},
                       {60, "Aliquota zero", 0, "VF19", 8},
                       {80, "Ritenuta d'acconto", 0, "", 1, 8},
                       {83, "Non imponibile art. 41", 0, "VE30", 2},
                       {15, "Escluso art. 15", 0, "", 128},
                       {74, "Regime del margine", 0, "", 32}});
    cUniBusCIVA c;
    struct Caso {
        int32_t codice, natura;
    };
    // Codes 54 and 60 have the same kind, 8, and no rate; the annual line is what sets them apart,
    // VE354 giving reverse charge (32) and VF19 giving 2. The answer 0 has three causes here: a
    // code with a rate (22), a withholding-tax category (80) and a code not in the archive (12),
    // so it does not tell which.
    for (const Caso k : {Caso{22, 0}, Caso{41, 8}, Caso{54, 32}, Caso{60, 2}, Caso{80, 0},
                         Caso{83, 4}, Caso{15, 1}, Caso{74, 16}, Caso{12, 0}})
        EXPECT_EQ(c.GetNaturaFromCodiceIVA(k.codice), k.natura) << k.codice;
    // The record holds the code last read.
    ASSERT_EQ(c.GetNaturaFromCodiceIVA(80), 0);
    EXPECT_EQ(c.FldCodice(), 80);
    // The natures are single bits and their codes count the bits from one: 32 is 2 to the 5th and
    // gives "N6". A 3, which sets two bits, has no code and gives an empty text, and "n1" in lower
    // case is not recognised.
    EXPECT_EQ(cUniBusCIVA::GetValueNaturaFromEnum(32), "N6");
    EXPECT_EQ(cUniBusCIVA::GetDescrizioneNatura(64), "IvaAltroStatoUE");
    EXPECT_EQ(cUniBusCIVA::GetEnumNaturaFromValue("n1"), 0);
    EXPECT_EQ(cUniBusCIVA::GetValueNaturaFromEnum(3), "");

    ASSERT_EQ(c.ReadCodiceIVA(54), 0);
    EXPECT_TRUE(c.IsReverseCharge());
    EXPECT_FALSE(c.IsAcquistiIntra());
    // Taxable needs a rate: with none the stored kind reads as not subject again.
    c.ImpostaFldAliquotaIva(Dec::daIntero(22));
    c.ImpostaFldTipologiaOperazioni(64);
    EXPECT_FALSE(c.IsReverseCharge());
    ASSERT_EQ(c.ReadCodiceIVA(83), 0);
    // Line VE30 answers True to both questions, sales and purchases within the EU. The two are not
    // exclusive, so a caller cannot conclude from one that the other is False.
    EXPECT_TRUE(c.IsCessioniIntra());
    EXPECT_TRUE(c.IsAcquistiIntra());
    EXPECT_EQ(c.ElabIvaTipo(), 1);
    ASSERT_EQ(c.ReadCodiceIVA(22), 0);
    // The changes from here on are made in memory on the record of code 22 and are never saved.
    // The rate stays 22 %, so the different answers for VF1 and VF285 come from the line.
    c.ImpostaFldDichiarazioneAnnualeIva("VF1");
    EXPECT_TRUE(c.IsAcquistiIntra());
    c.ImpostaFldDichiarazioneAnnualeIva("VF285");
    EXPECT_FALSE(c.IsAcquistiIntra());
    EXPECT_EQ(c.ElabIvaTipo(), 2);
    // Nothing else changes between the two calls of ElabIvaTipo: a non-deductible share of 40 %
    // alone moves the result from 2 to 4.
    c.ImpostaFldPercentualeIndetraibilita(Dec::daIntero(40));
    EXPECT_EQ(c.ElabIvaTipo(), 4);
}

TEST(CodiciIva, CampiObbligatori) {
    testing::RadiceTemporanea radice;
    codiciIva(radice, {});
    cUniBusCIVA c;
    // Another operation checks nothing.
    c.Messages()->Add(std::make_shared<MessageRecord>());
    // The message planted before this call must be gone afterwards: IsValid empties the list even
    // for an operation that it does not check, so messages of an earlier run are not taken for its
    // own.
    EXPECT_EQ(c.IsValid(1), 0);
    EXPECT_EQ(c.Messages()->Count(), 0);
    struct Caso {
        const char* nome;
        void (*prepara)(cUniBusCIVA&);
        std::vector<std::pair<std::string, std::string>> attesi;
    };
    // A record with nothing left out. Each case then spoils one aspect of it, so the expected list
    // holds just what follows from that change, and the case "completo" shows that the starting
    // point gives no message.
    const auto buono = [](cUniBusCIVA& c) {
        c.SetDefault(true);
        c.SetKey0(22);
        c.ImpostaFldDescrizione("Aliquota 22%");
        c.ImpostaFldAliquotaIva(Dec::daIntero(22));
        // Tells the check which field is mandatory. With True an empty rate is reported; with
        // False the rate may be empty and the XML nature code is wanted in its place, as the case
        // that passes False shows.
        c.ImpostaCodiceIVAImponibile(true);
    };
    const Caso casi[] = {
        {"descrizione",
         [](cUniBusCIVA& c) { c.ImpostaFldDescrizione(""); },
         {{"CIVDESC", "Campo 'Descrizione' non compilato."}}},
        {"aliquota",
         [](cUniBusCIVA& c) { c.ImpostaFldAliquotaIva(Dec{}); },
         {{"CIVALI", "Campo 'Aliquota IVA' non compilato."}}},
        {"indetraibile senza detraibile",
         [](cUniBusCIVA& c) { c.ImpostaFldPercentualeIndetraibilita(Dec::daIntero(50)); },
         {{"CIDETRAI", "Campo 'Codice IVA Detraibile' non compilato."}}},
        {"categoria e tipo",
         [](cUniBusCIVA& c) {
             // Numbers outside the known ranges are written through the raw fields. The getters
             // read such values as 0, and the check then reports the two fields as not filled in.
             scriviValore(*c.Record()->Campo("CIVCATE"), int32_t{20});
             scriviValore(*c.Record()->Campo("CIVTIPO"), int32_t{7});
         },
         {{"CIVCATE", "Campo 'Categoria' non compilato."},
          {"CIVTIPO", "Campo 'Tipo IVA' non compilato."}}},
        {"senza aliquota e natura XML",
         [](cUniBusCIVA& c) {
             c.ImpostaCodiceIVAImponibile(false);
             c.ImpostaFldAliquotaIva(Dec{});
         },
         {{"CIFTELEXML", "Campo 'Codice Natura XML' non compilato."}}},
        {"regime senza ISO",
         [](cUniBusCIVA& c) { c.ImpostaFldTipoRegimeOpzionale(1); },
         {{"CIVCODISO", "Campo 'Codice ISO' non compilato."}}},
        {"completo", [](cUniBusCIVA&) {}, {}},
    };
    for (const Caso& k : casi) {
        buono(c);
        k.prepara(c);
        // The result is 0 even where messages are expected: it says that the check could run, not
        // that the record is good. A caller has to look at the messages to decide whether to save.
        EXPECT_EQ(c.IsValid(0), 0) << k.nome;
        std::vector<std::pair<std::string, std::string>> trovati;
        for (const auto& m : *c.Messages()) {
            EXPECT_EQ(m->Tipo(), 2);
            trovati.emplace_back(m->Campo(), m->Testo());
        }
        EXPECT_EQ(trovati, k.attesi) << k.nome;
    }
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

// The texts of the messages of one check, each with its level in front.
std::vector<std::string> messaggi(cUniBusCIVA& c) {
    // Level 1 is a warning and level 2 blocks. With the level in front of the text, a single
    // comparison of vectors checks number, order, level and wording together.
    std::vector<std::string> t;
    for (const auto& m : *c.Messages())
        t.push_back(std::to_string(m->Tipo()) + " " + m->Testo());
    return t;
}

TEST(CodiciIva, ControlliDiCoerenza) {
    testing::RadiceTemporanea radice;
    Esterni esterni;
    codiciIva(radice, {{22, "Aliquota 22%", 22},
                       {21, "Aliquota 21%", 21},
                       {10, "Aliquota 10%", 10},
                       {1000, "Blindato", 22}});
    tabellaEdifact(radice, {{"C", "N2.2", "Non soggette - altri casi", "N2"},
                            {"C", "N3.1", "Non imponibili - esportazioni", "N3"},
                            {"I", "E", "Esente", ""}});
    // Flat-rate code 8 sponsorships (a tenth of the tax), code 9 with no deduction at all.
    testing::creaArchivio(pds::uniarc01::tabella_forfettaria::tracciato,
                          radice.dati() + "/Cont/Base/TabForf");
    {
        // Kept in a block of its own so that the object, and its hold on the archive, is gone
        // before the checks below open the flat-rate table through their companion.
        cCntBusTABFORF f;
        ASSERT_GE(f.OpenArchivio(3, 1, 0), 0);
        // Code 8 deducts 1/10 and is accepted. Code 7 deducts 0/1, which comes to nothing, and is
        // accepted as well; the refusal is for code 9, where the denominator is 0 too. A check on
        // the numerator alone would wrongly refuse 7.
        for (const auto& [codice, numeratore, denominatore] :
             {std::tuple{8, 1, 10}, std::tuple{9, 0, 0}, std::tuple{7, 0, 1}}) {
            f.SetDefault(true);
            // The key is made of year and code. No year is selected on the object under test, and
            // the checks still find these records of 2024.
            f.SetKey0(2024, codice);
            f.ImpostaFldDescrizione("Forfait " + std::to_string(codice));
            f.ImpostaFldNumeratoreIVA(numeratore);
            f.ImpostaFldDenominatoreIVA(denominatore);
            ASSERT_EQ(f.Save(2), 0);
        }
    }
    cUniBusCIVA c;
    const auto codice = [&](int32_t n, int aliquota) {
        c.SetDefault(true);
        c.SetKey0(n);
        c.ImpostaFldDescrizione("In esame");
        c.ImpostaFldAliquotaIva(Dec::daIntero(aliquota));
        c.ImpostaFldBlindato(true);  // no link line checks unless a case asks
    };
    struct Caso {
        const char* nome;
        // The number of the item to check. Most cases name the one field concerned; with 1 a
        // single call goes over several, which is how one case can get a message for the
        // separation code and one for the ventilation code.
        int32_t voce;
        void (*prepara)(cUniBusCIVA&);
        std::vector<std::string> attesi;
    };
    // The first cases mark the limits of the locked range: 1001 is refused because it is new, 1000
    // passes because it is already in the archive, and 12000 is refused too, although the text
    // speaks of 1000-9999.
    const Caso casi[] = {
        {"blindato nuovo",
         1,
         [](cUniBusCIVA& c) { c.SetKey0(1001); },
         {"2 Non è possibile inserire un nuovo codice nel range riservato ai Codici IVA blindati "
          "(1000-9999)."}},
        {"blindato esistente", 0, [](cUniBusCIVA& c) { c.SetKey0(1000); }, {}},
        {"oltre 9999",
         2,
         [](cUniBusCIVA& c) { c.SetKey0(12000); },
         {"2 Non è possibile inserire un nuovo codice nel range riservato ai Codici IVA blindati "
          "(1000-9999)."}},
        {"detraibile di pari aliquota",
         11,
         [](cUniBusCIVA& c) { c.ImpostaFldCodiceIvaDetraibile(22); },
         {}},
        {"detraibile di altra aliquota",
         11,
         [](cUniBusCIVA& c) { c.ImpostaFldCodiceIvaDetraibile(21); },
         {"2 E’ necessario selezionare un codice IVA detraibile avente l’aliquota IVA uguale a "
          "quella del codice in esame."}},
        {"detraibile inesistente",
         11,
         [](cUniBusCIVA& c) { c.ImpostaFldCodiceIvaDetraibile(23); },
         {"2 Codice 'IVA Detraibile' inesistente"}},
        {"scorporo, ventilazione, agricoltura inesistenti",
         1,
         [](cUniBusCIVA& c) {
             c.ImpostaFldCodiceIvaScorporo(30);
             c.ImpostaFldCodiceIvaVentilazione(31);
             // Code 10 is in the archive, so this third field adds no message. The two expected
             // ones belong to 30 and 31, in the order in which the fields are checked.
             c.ImpostaFldCodiceIvaCompensazioneAgricoltura(10);
         },
         {"2 Codice IVA Scorporo non presente in archivio.",
          "2 Codice IVA Ventilazione non presente in archivio."}},
        {"forfait con detrazione",
         16,
         [](cUniBusCIVA& c) { c.ImpostaFldCodiceIvaForfetizzazione(8); },
         {}},
        {"forfait con denominatore 1",
         16,
         [](cUniBusCIVA& c) { c.ImpostaFldCodiceIvaForfetizzazione(7); },
         {}},
        {"forfait senza detrazione",
         16,
         [](cUniBusCIVA& c) { c.ImpostaFldCodiceIvaForfetizzazione(9); },
         {"2 Il codice selezionato non prevede la detrazione forfetaria dell'IVA."}},
        {"forfait inesistente",
         16,
         [](cUniBusCIVA& c) { c.ImpostaFldCodiceIvaForfetizzazione(5); },
         {"2 Codice Forfetizzazione non presente in archivio."}},
        {"ISO extra UE senza regime", 24, [](cUniBusCIVA& c) { c.ImpostaFldCodiceIso("CH"); }, {}},
        {"ISO extra UE IOSS",
         24,
         [](cUniBusCIVA& c) {
             // The same country without a regime passes in the case before. It is the regime that
             // makes membership of the European Union matter, and "CH" is scripted as outside it.
             c.ImpostaFldCodiceIso("CH");
             c.ImpostaFldTipoRegimeOpzionale(2);
         },
         {"2 Il codice IVA si riferisce ad un movimento con applicazione del regime IVA IOSS, "
          "per questo tipo di regime IVA è possibile indicare solo Codici ISO UE."}},
        {"ISO UE OSS",
         24,
         [](cUniBusCIVA& c) {
             c.ImpostaFldCodiceIso("FR");
             c.ImpostaFldTipoRegimeOpzionale(1);
         },
         {}},
        {"ISO inesistente",
         24,
         [](cUniBusCIVA& c) { c.ImpostaFldCodiceIso("XX"); },
         {"2 Codice ISO non presente in archivio."}},
        {"EDIFACT sconosciuto e natura valida",
         1,
         [](cUniBusCIVA& c) {
             // The table has no "Z", and this is only a warning that asks whether to keep the
             // value. The unknown XML nature code of the next case is blocking instead; "N3.1" is
             // in the table and so stays silent here.
             c.ImpostaFldEsportazione("Z");
             c.ImpostaFldEsportazioneXML("N3.1");
         },
         {"1 Il codice relativo alla categoria imposta ed esenzione digitato non è previsto "
          "nell'ambito della codifica EDIFACT.\r\nSi desidera  mantenere il valore indicato?"}},
        {"natura XML sconosciuta",
         20,
         [](cUniBusCIVA& c) { c.ImpostaFldEsportazioneXML("N9"); },
         {"2 Il valore indicato nel campo 'Codice Natura XML' non è valido. Selezionare un codice "
          "tra quelli previsti in archivio."}},
        {"ordine NSO sconosciuto",
         21,
         [](cUniBusCIVA& c) { c.ImpostaFldEsportazionePEPPOL("Q"); },
         {"2 Il valore indicato nel campo 'Ord. NSO' non è valido. Selezionare un codice tra "
          "quelli previsti in archivio."}},
        {"dismesso",
         8,
         [](cUniBusCIVA& c) { c.ImpostaFldDismesso(true); },
         {"1 Selezionando il campo 'Dismesso', il codice IVA non sarà più visibile nelle liste "
          "dei codici IVA."}},
        {"voce senza controlli", 9, [](cUniBusCIVA& c) { c.ImpostaFldDismesso(true); }, {}},
    };
    for (const Caso& k : casi) {
        codice(40, 22);
        k.prepara(c);
        // Emptied after the record is prepared, so that only what ControllaDati adds is compared
        // and nothing is carried over from the case before.
        c.Messages()->Clear();
        EXPECT_EQ(c.ControllaDati(k.voce), 0) << k.nome;
        EXPECT_EQ(messaggi(c), k.attesi) << k.nome;
    }
    // The XML nature code of kind "C" sets the record's nature.
    codice(40, 0);
    c.ImpostaFldEsportazioneXML("N2.2");
    // The check also writes to the record: it finds the row "C", "N2.2" and takes over its nature,
    // "N2". Calling ControllaDati on a record therefore can change what is saved afterwards.
    EXPECT_EQ(c.ControllaDati(20), 0);
    EXPECT_EQ(c.FldNaturaIVA(), "N2");
    EXPECT_NE(c.DatiIvaAnno(), nullptr);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

TEST(CodiciIva, RigoDellaDichiarazioneAnnuale) {
    testing::RadiceTemporanea radice;
    Esterni esterni;
    codiciIva(radice, {});
    cUniBusCIVA c;
    struct Caso {
        const char* nome;
        int aliquota;
        const char* rigo;
        int32_t tipologia, categoria, anno;
        std::vector<std::string> attesi;
    };
    const std::string senzaRigo =
        "1 Non è stato indicato il cod. di Collegamento alla Dichiarazione annuale IVA.\r\nI "
        "codici IVA senza il rigo di riferimento, non saranno riportati nella Dichiarazione IVA, "
        "nella Comunicazione Liquidazioni Periodiche, nelle operazioni attive e passive della "
        "Liquidazione e non saranno considerati nel calcolo del Volume d'affari.";
    const std::string incongruente =
        "1 Il rigo indicato nel campo 'Dichiarazione annuale IVA' non è congruente con il valore "
        "presente nel campo 'Tipologia operazioni'.";
    // The cases work in pairs. VE30 agrees with kind 2 and not with 4; a code without a line is
    // warned about in category 1 and not in the withholding category 8; AGR fits a rate of 10 %
    // and not one of 22 %. VE23 is not among the four scripted codes of 2023 and so counts as
    // wrong.
    const Caso casi[] = {
        {"intra UE non imponibile", 0, "VE30", 2, 1, 2023, {}},
        {"intra UE esente", 0, "VE30", 4, 1, 2023, {incongruente}},
        {"esclusa art. 15 con rigo", 0, "VF17", 128, 1, 2023, {incongruente}},
        {"IVA non esposta fuori da VF181", 0, "VF17", 16, 1, 2023, {incongruente}},
        {"senza rigo non soggetta", 0, "", 1, 1, 2023, {senzaRigo}},
        {"senza rigo ritenuta", 0, "", 1, 8, 2023, {}},
        {"AGR al 10%", 10, "AGR", 64, 1, 2023, {}},
        {"AGR al 22%",
         22,
         "AGR",
         64,
         1,
         2023,
         {"1 E' stato indicato un codice di collegamento non congruente."}},
        {"MOSS senza ISO",
         22,
         "MOSS",
         64,
         1,
         2023,
         {"1 Nel campo 'Dichiar. Annuale IVA' è stato indicato il valore 'MOSS', per questo tipo "
          "di operazioni è consigliabile compilare il campo 'Cod. ISO'."}},
        {"codice ignoto, anno 2023",
         22,
         "VE23",
         64,
         1,
         2023,
         {"1 Anno imposta 2023: è stato indicato un codice di collegamento errato."}},
    };
    for (const Caso& k : casi) {
        // The object is the same for the whole list, unlike the record, which starts afresh. This
        // is what lets the count after the loop say something about the codes that the object
        // keeps between calls.
        c.SetDefault(true);
        c.SetKey0(40);
        c.ImpostaFldDescrizione("In esame");
        c.ImpostaFldAliquotaIva(Dec::daIntero(k.aliquota));
        c.ImpostaFldDichiarazioneAnnualeIva(k.rigo);
        c.ImpostaFldCategoria(k.categoria);
        c.ImpostaFldTipologiaOperazioni(k.tipologia);
        // Follows the rate of the case, as a form would set it: a code with 0 % is declared as
        // having no taxable rate.
        c.ImpostaCodiceIVAImponibile(k.aliquota != 0);
        c.ImpostaSelAnnoIvaA(k.anno);
        c.Messages()->Clear();
        EXPECT_EQ(c.ControllaDati(14), 0) << k.nome;
        EXPECT_EQ(messaggi(c), k.attesi) << k.nome;
    }
    // The link codes of one year are asked once.
    EXPECT_EQ(esterni.richiesteCodici, 1);
    // With no year the unknown code has the text without year; a code not carried to the return
    // is told so.
    c.ImpostaSelAnnoIvaA(0);
    c.ImpostaFldDichiarazioneAnnualeIva("VE23");
    c.Messages()->Clear();
    EXPECT_EQ(c.ControllaDati(14), 0);
    EXPECT_EQ(messaggi(c),
              (std::vector<std::string>{"1 E' stato indicato un codice di collegamento errato."}));
    // The line is still the unknown VE23, yet its warning no longer appears. Once the code is not
    // carried to the return, its line is not examined and this one message takes the place of the
    // others.
    c.ImpostaFldTipoIVA(1);
    c.Messages()->Clear();
    EXPECT_EQ(c.ControllaDati(14), 0);
    EXPECT_EQ(
        messaggi(c),
        (std::vector<std::string>{"1 Il codice non verrà riportato nella dichiarazione IVA."}));
}

// A log that keeps what it is given.
class LogProva : public LogMessaggi {
  public:
    void ImpostaModalita(int32_t m) override { modalita = m; }
    void ImpostaSoloTastoOK(bool s) override { soloOk = s; }
    void Aggiungi(int32_t livello, const std::string& t, const std::string&) override {
        voci.push_back(std::to_string(livello) + " " + t);
    }
    bool Mostra() override {
        ++mostrato;
        // Copies the entries out at the moment of showing, for a log that the class owns and
        // destroys. The pointer is not owned: the vector it points to must outlive the log, and
        // null means that no copy is wanted.
        if (copia != nullptr) *copia = voci;
        return true;
    }
    std::vector<std::string>* copia = nullptr;
    std::vector<std::string> voci;
    int modalita = 0, mostrato = 0;
    bool soloOk = false;
};

TEST(CodiciIva, CongruenzaConIlFileDeiCorrispettivi) {
    testing::RadiceTemporanea radice;
    codiciIva(radice,
              {{22, "Aliquota 22%", 22}, {5, "Aliquota 5%", 5}, {61, "Non soggetta", 0, "", 1}});
    cUniBusCIVA c;
    bool cancel = false;
    // A nature is given while code 22 has a rate, so the two cannot agree. The call answers 1 and
    // sets cancel, and with no log passed the text goes to the object's messages.
    EXPECT_EQ(c.ControllaCongruenzaAliquotaNaturacodiceIVA("N2", 22, nullptr, cancel), 1);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(messaggi(c), (std::vector<std::string>{
                               "2 Non è possibile selezionare un codice IVA con il campo aliquota "
                               "IVA (22,00%) valorizzato."}));
    // To a log: level 2, shown at once, the messages untouched.
    c.Messages()->Clear();
    LogProva log;
    EXPECT_EQ(c.ControllaCongruenzaAliquotaNaturacodiceIVA("N2", 22, &log, cancel), 1);
    EXPECT_EQ(log.voci.size(), 1u);
    EXPECT_TRUE(log.voci[0].starts_with("2 "));
    EXPECT_EQ(log.mostrato, 1);
    EXPECT_EQ(c.Messages()->Count(), 0);
    // A code without rate whose nature is N2 against N3: a warning, cancel left alone.
    cancel = false;
    const std::string diversa =
        "Il tipo di natura N2 gestito dal codice IVA 61, è diverso dalla natura indicata N3";
    EXPECT_EQ(c.ControllaCongruenzaAliquotaNaturacodiceIVA("N3", 61, nullptr, cancel), 0);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(messaggi(c), (std::vector<std::string>{"1 " + diversa}));
    EXPECT_EQ(c.ControllaCongruenzaAliquotaNaturacodiceIVA("N3", 61, &log, cancel), 0);
    // The same warning has level 1 among the messages and level 3 in a log, while a blocking text
    // has 2 in both. The last entry is taken because the log still holds the one from the first
    // call.
    EXPECT_EQ(log.voci.back(), "3 " + diversa);
    // Rates: equal, different (written as the regional settings write it), nothing to check.
    c.Messages()->Clear();
    // The value from the file is compared as a number and not as text: "22" equals the rate 22,
    // and "5,00" with its decimal comma equals 5.
    EXPECT_EQ(c.ControllaCongruenzaAliquotaNaturacodiceIVA("22", 22, nullptr, cancel), 0);
    EXPECT_EQ(c.ControllaCongruenzaAliquotaNaturacodiceIVA("5,00", 5, nullptr, cancel), 0);
    EXPECT_EQ(c.Messages()->Count(), 0);
    EXPECT_EQ(c.ControllaCongruenzaAliquotaNaturacodiceIVA("10", 22, nullptr, cancel), 1);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(messaggi(c),
              (std::vector<std::string>{"2 L'aliquota del codice IVA 22 è diversa dall'aliquota 10 "
                                        "presente nel file XML Corrispettivi."}));
    c.SetDefault(true);
    c.ImpostaFldCodice(77);
    // With the code 0, or with an empty value, there is nothing to compare and the answer is 0.
    // The 77 put in the record beforehand is found again, so these calls do not disturb the code
    // in hand.
    EXPECT_EQ(c.ControllaCongruenzaAliquotaNaturacodiceIVA("10", 0, nullptr, cancel), 0);
    EXPECT_EQ(c.ControllaCongruenzaAliquotaNaturacodiceIVA("", 22, nullptr, cancel), 0);
    EXPECT_EQ(c.FldCodice(), 77);

    // Only the blocking messages, in a log with the OK button only.
    std::vector<std::string> mostrate;
    int32_t modalita = 0;
    bool soloOk = false;
    // The factory holds references to locals of this test, which is why it is removed again before
    // the end; a log made later would write into variables that no longer exist.
    impostaCreaLogMessaggi([&] {
        // The class releases its log after showing it: what the test reads is copied out.
        struct LogCopiato : LogProva {
            // Mode and button setting go straight into the test's variables, since the members
            // inherited from LogProva disappear together with the log.
            LogCopiato(int32_t& m, bool& o) : m_(m), o_(o) {}
            void ImpostaModalita(int32_t m) override { m_ = m; }
            void ImpostaSoloTastoOK(bool o) override { o_ = o; }
            int32_t& m_;
            bool& o_;
        };
        auto l = std::make_unique<LogCopiato>(modalita, soloOk);
        l->copia = &mostrate;
        return l;
    });
    c.Messages()->Clear();
    // This call adds a warning and the next one a blocking message. Of the two, one reaches the
    // log, and both are still in the list afterwards: showing the messages does not consume them.
    c.ControllaCongruenzaAliquotaNaturacodiceIVA("N3", 61, nullptr, cancel);
    c.ControllaCongruenzaAliquotaNaturacodiceIVA("10", 22, nullptr, cancel);
    EXPECT_TRUE(c.VisualizzaMessaggi(nullptr, true, true));
    EXPECT_EQ(modalita, 2);
    EXPECT_TRUE(soloOk);
    EXPECT_EQ(mostrate.size(), 1u);
    EXPECT_EQ(c.Messages()->Count(), 2);
    impostaCreaLogMessaggi(nullptr);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

TEST(CodiciIva, CompletamentoDopoVariazione) {
    testing::RadiceTemporanea radice;
    Esterni esterni;
    codiciIva(radice, {{22, "Aliquota 22%", 22}, {10, "Aliquota 10%", 10}});
    tabellaEdifact(radice, {{"C", "N010100", "Escluse ex art. 15", "N1"},
                            {"C", "N020100", "Non soggette ad IVA - artt. da 7 a 7-septies", "N2"},
                            {"I", "E", "Esente", ""}});
    testing::creaArchivio(pds::uniarc01::tabella_forfettaria::tracciato,
                          radice.dati() + "/Cont/Base/TabForf");
    testing::creaArchivio(pds::uniarc01::dati_annuali_iva::tracciato,
                          radice.dati() + "/Cont/Base/CivaAn");
    {
        cUniBusCIVAAN a;
        ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
        a.SetDefault(true);
        // The annual row of code 40, the code that the cases below work on. Its line VF17 is what
        // the completion must fetch for 2023, because the record itself is built without one.
        a.SetKey0("A", 40, 2023);
        a.ImpostaFldCodiceCollegamentoDichiarazioneAnnualeIVA("VF17");
        ASSERT_EQ(a.Save(2), 0);
    }
    cUniBusCIVA c;
    const auto nuovo = [&](int aliquota) {
        c.SetDefault(true);
        c.SetKey0(40);
        c.ImpostaFldDescrizione("In esame");
        c.ImpostaFldAliquotaIva(Dec::daIntero(aliquota));
    };
    // The rate: 22 % taxable, every flag False.
    nuovo(22);
    // The two flags are switched on first, so that finding them False proves that the completion
    // has reset them and not merely left a default alone.
    c.ImpostaFldIVATeorica(true);
    c.ImpostaFldEscludiDalCalcoloRitenuta(true);
    EXPECT_EQ(c.DopoVariazione(9), 0);
    EXPECT_EQ(c.FldTipologiaOperazioni(), 64);
    EXPECT_FALSE(c.FldEscludiElenchiClifor());
    EXPECT_FALSE(c.FldEscludiComunicazioneTelematicaOperazioniIVA());
    EXPECT_FALSE(c.FldEscludiDalCalcoloRitenuta());
    EXPECT_FALSE(c.FldIVATeorica());
    // No rate, line VE30: not taxable, excluded from the withholding; the XML prefix N04 wins.
    nuovo(0);
    c.ImpostaFldDichiarazioneAnnualeIva("VE30");
    EXPECT_EQ(c.DopoVariazione(9), 0);
    EXPECT_EQ(c.FldTipologiaOperazioni(), 2);
    EXPECT_FALSE(c.FldEscludiElenchiClifor());
    EXPECT_TRUE(c.FldEscludiDalCalcoloRitenuta());
    // The line VE30 is still in the record, but the prefix of the XML code takes precedence: the
    // kind goes from 2 to 4, and the exclusion from the withholding that came with 2 is taken
    // back.
    c.ImpostaFldEsportazioneXML("N04.1");
    EXPECT_EQ(c.DopoVariazione(9), 0);
    EXPECT_EQ(c.FldTipologiaOperazioni(), 4);
    EXPECT_FALSE(c.FldEscludiDalCalcoloRitenuta());
    // Category 2048 (advanced expenses): rate and companions cleared, excluded under art. 15.
    nuovo(22);
    // The companions are filled in beforehand so that their clearing can be seen. The XML code,
    // the legal reference and the nature then come from the export table: the row N010100 supplies
    // the description "Escluse ex art. 15" and "N1".
    c.ImpostaFldCodiceIvaDetraibile(22);
    c.ImpostaFldDescrizioneCodiceIVADetraibile("Aliquota 22%");
    c.ImpostaFldCodiceIvaForfetizzazione(8);
    c.ImpostaFldCategoria(2048);
    EXPECT_EQ(c.DopoVariazione(5), 0);
    EXPECT_TRUE(c.FldAliquotaIva().zero());
    EXPECT_EQ(c.FldCodiceIvaDetraibile(), 0);
    EXPECT_EQ(c.FldDescrizioneCodiceIVADetraibile(), "");
    EXPECT_EQ(c.FldCodiceIvaForfetizzazione(), 0);
    EXPECT_EQ(c.FldEsportazioneXML(), "N010100");
    EXPECT_EQ(c.FldRiferimentoNormativo(), "Escluse ex art. 15");
    EXPECT_EQ(c.FldNaturaIVA(), "N1");
    EXPECT_EQ(c.FldTipologiaOperazioni(), 128);
    // Category 4096 (ENPAM) with 22 %: the rate stays, the kind written not subject reads taxable.
    nuovo(22);
    c.ImpostaFldCodiceIvaDetraibile(22);
    c.ImpostaFldCategoria(4096);
    EXPECT_EQ(c.DopoVariazione(5), 0);
    EXPECT_EQ(c.FldAliquotaIva(), Dec::daIntero(22));
    EXPECT_EQ(c.FldCodiceIvaDetraibile(), 22);
    EXPECT_EQ(c.FldEsportazioneXML(), "N020100");
    // The completion writes the kind 1, which is stored as 0, and a stored 0 together with the 22
    // % kept in the record reads as 64.
    EXPECT_EQ(c.FldTipologiaOperazioni(), 64);
    // Category 32: nothing changes.
    nuovo(22);
    c.ImpostaFldCategoria(32);
    // The whole buffer is kept and compared, so a change in a field that this test does not name
    // would be noticed as well.
    const std::string prima = c.Record()->Buffer();
    EXPECT_EQ(c.DopoVariazione(5), 0);
    EXPECT_EQ(c.Record()->Buffer(), prima);
    // The annual line: a line of the year's table derives the kind; AGR and unknown lines do not.
    c.ImpostaSelAnnoIvaA(2023);
    nuovo(0);
    c.ImpostaFldDichiarazioneAnnualeIva("VF17");
    EXPECT_EQ(c.DopoVariazione(14), 0);
    EXPECT_EQ(c.FldTipologiaOperazioni(), 2);
    EXPECT_TRUE(c.FldEscludiDalCalcoloRitenuta());
    nuovo(0);
    // VE33 is not among the year's scripted codes, so no kind is derived. The 1 found below is
    // simply the default 0 read without a rate.
    c.ImpostaFldDichiarazioneAnnualeIva("VE33");
    EXPECT_EQ(c.DopoVariazione(14), 0);
    EXPECT_EQ(c.FldTipologiaOperazioni(), 1);
    // The descriptions of the companions: a missing ventilation code empties its description, a
    // missing deductible code keeps the previous one.
    nuovo(22);
    // Codes 23 and 24 are not in the archive, and each description is filled first so that its
    // fate shows. The separation code 10 does exist, which gives a successful look-up in the same
    // call.
    c.ImpostaFldCodiceIvaVentilazione(23);
    c.ImpostaFldDescrizioneCodiceIVAVentilazione("vecchia");
    c.ImpostaFldCodiceIvaDetraibile(24);
    c.ImpostaFldDescrizioneCodiceIVADetraibile("precedente");
    c.ImpostaFldCodiceIvaScorporo(10);
    c.ImpostaFldCodiceIso("FR");
    c.ImpostaFldEsportazione("E");
    EXPECT_EQ(c.DatiCompleti(1), 0);
    EXPECT_EQ(c.FldDescrizioneCodiceIVAVentilazione(), "");
    EXPECT_EQ(c.FldDescrizioneCodiceIVADetraibile(), "precedente");
    EXPECT_EQ(c.FldDescrizioneCodiceIVAScorporo(), "Aliquota 10%");
    EXPECT_EQ(c.FldDescrizioneCodiceISO(), "Francia");
    EXPECT_EQ(c.FldDescrizioneEdifact(), "Esente");
    // The year's annual line comes from the annual data.
    EXPECT_EQ(c.FldDichiarazioneAnnualeIva(), "VF17");
    // A code of 0 empties the description, whereas the unknown code 24 has just left it standing.
    // "No code" and "code not found" are handled differently for this field.
    c.ImpostaFldCodiceIvaDetraibile(0);
    EXPECT_EQ(c.DatiCompleti(11), 0);
    EXPECT_EQ(c.FldDescrizioneCodiceIVADetraibile(), "");
    EXPECT_EQ(c.Error()->ErrorCount(), 0);

    // A companion that cannot be read: the look-up, then the completion, then the change, each
    // with the item's label.
    std::filesystem::remove(env::percorsoReale(radice.dati() + "/Cont/Base/Civa.dat"));
    // A new object, so that neither an archive opened earlier nor entries already in the error
    // trace can affect what follows.
    cUniBusCIVA d;
    d.SetDefault(true);
    d.ImpostaFldCodiceIvaCompensazioneAgricoltura(10);
    d.ImpostaFldIVATeorica(true);
    EXPECT_EQ(d.DopoVariazione(18), -1);
    // The failed completion ends the call with -1, and the flag set before is still there: the
    // record has not been put through the resetting seen above for the rate.
    EXPECT_TRUE(d.FldIVATeorica());
    const auto& traccia = d.Error()->Trace();
    // Must be an ASSERT: with fewer than three entries the expression end() - 3 below would step
    // before the beginning of the vector.
    ASSERT_GE(traccia.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(traccia.end() - 3, traccia.end()),
              (std::vector<std::string>{
                  "KalArchiveObjects.cUniBusCIVA.fnLeggiCodiceIVA",
                  "KalArchiveObjects.cUniBusCIVA.DatiCompleti(Codice IVA Agricoltura)",
                  "KalArchiveObjects.cUniBusCIVA.DopoVariazione(Codice IVA Agricoltura)"}));
}

// A selector that answers as scripted and remembers the code it was started on.
class SelettoreProva : public SelettoreCodiciIva {
  public:
    // The code goes out through a pointer because the object under test owns the selector, and the
    // test cannot rely on it after the call. The variable pointed to must outlive the selector.
    SelettoreProva(int risposta, std::string buffer, int32_t* codice)
        : risposta_(risposta), buffer_(std::move(buffer)), codice_(codice) {}
    void ImpostaCodice(int32_t c) override { *codice_ = c; }
    void ImpostaTipoVista(int32_t) override {}
    int Vista() override { return risposta_; }
    std::string Buffer() override { return buffer_; }

  private:
    int risposta_;
    std::string buffer_;
    int32_t* codice_;
};

TEST(CodiciIva, SelettoreEsterno) {
    testing::RadiceTemporanea radice;
    // The second object is never used to select anything. It just builds a valid record of code
    // 22, whose buffer the scripted selector hands back as the user's choice.
    cUniBusCIVA c, scelto;
    scelto.SetDefault(true);
    scelto.ImpostaFldCodice(22);
    scelto.ImpostaFldDescrizione("Aliquota 22%");
    c.SetDefault(true);
    c.ImpostaFldCodice(10);
    // Without the library: -1 and the failure reported, nothing changed.
    std::string buffer;
    // No factory is installed yet, so there is no selector to start. This has to come before the
    // hook is set, and a result of -1 is distinct from the 1 for a cancelled choice.
    EXPECT_EQ(c.Vista(1, true, &buffer), -1);
    EXPECT_EQ(c.Error()->Voci().back().membro, "KalArchiveObjects.cUniBusCIVA.VistaExt()");
    int32_t avviatoSu = 0;
    int risposta = 1;
    // The answer is captured by reference and read when a selector is made, so changing the
    // variable further down turns the next selector from cancelled (1) to chosen (0) without
    // installing a new factory.
    impostaCreaSelettoreCodiciIva([&] {
        return std::make_unique<SelettoreProva>(risposta, scelto.Record()->Buffer(), &avviatoSu);
    });
    // Cancelled: the answer, the record and the buffer as they were; started on the record's code.
    EXPECT_EQ(c.Vista(1, true, &buffer), 1);
    EXPECT_EQ(avviatoSu, 10);
    EXPECT_EQ(c.FldCodice(), 10);
    EXPECT_TRUE(buffer.empty());
    // Chosen, started on the buffer's code: the record and the buffer take the chosen code.
    risposta = 0;
    std::string dato = scelto.Record()->Buffer();
    // With False the object's record stays out of it: the selector starts on the 22 found in the
    // buffer, and the record keeps its 10. With True, two calls further on, the record takes the
    // choice as well.
    EXPECT_EQ(c.Vista(1, false, &dato), 0);
    EXPECT_EQ(avviatoSu, 22);
    EXPECT_EQ(c.FldCodice(), 10);
    EXPECT_EQ(c.Vista(1, true, &buffer), 0);
    EXPECT_EQ(c.FldDescrizione(), "Aliquota 22%");
    EXPECT_EQ(buffer, scelto.Record()->Buffer());
    // The factory refers to locals of this test and must not outlive them.
    impostaCreaSelettoreCodiciIva(nullptr);
}

TEST(CodiciIva, CompagnoCheCondivideIlProgress) {
    testing::RadiceTemporanea radice;
    codiciIva(radice, {{22, "Aliquota 22%", 22}});
    // A second object given the first one's progress does not run its loader when the first one
    // loads through it.
    cUniBusCIVA a, b;
    b.ImpostaProgress(a.Progress());
    // Made visible so that the load really runs through the progress object that the two share,
    // which is the situation in which the second object could be drawn in.
    a.Progress()->ImpostaVisible(true);
    struct Inizi : AscoltatoreLink {
        void StartLoad(const std::string&) override { ++quanti; }
        int quanti = 0;
    } inizi;
    // The listener is held by reference and is declared after the object, so it is destroyed
    // first. The removal at the end of the test keeps the link from being left with a dead
    // listener.
    b.LinkObject()->Aggiungi(inizi);
    ASSERT_GE(a.OpenArchivio(1, 1, 0), 0);
    a.SetKey0(0);
    a.SetKey0(99, true);
    EXPECT_EQ(a.Load("", true), 0);
    // The range 0 to 99 covers the one code in the archive, so the load did take place. Without
    // this the zero starts counted on the other object would prove nothing.
    EXPECT_EQ(a.Items()->Count(), 1);
    EXPECT_EQ(inizi.quanti, 0);
    EXPECT_EQ(b.Items()->Count(), 0);
    b.LinkObject()->Rimuovi(inizi);
}

}  // namespace
}  // namespace kal::archivi

namespace kal::archivi {
namespace {

// A scripted archive of the accounting or travel-agency modules: the companies it walks, or the
// VAT codes of each company's movements, told to its link object one by one.
class ArchivioProva : public ArchivioMovimentiIva {
  public:
    ArchivioProva(std::vector<std::pair<int32_t, std::string>> aziende,
                  std::map<int32_t, std::vector<int32_t>> movimenti, std::set<int32_t> chiuse)
        : aziende_(std::move(aziende)),
          movimenti_(std::move(movimenti)),
          chiuse_(std::move(chiuse)) {}
    void ImpostaError(Collettore) override {}
    void ImpostaProgress(std::shared_ptr<cProgress>) override {}
    cLinkObject* LinkObject() override { return &link_; }
    int32_t CodiceAzienda() const override { return azienda_; }
    void ImpostaCodiceAzienda(int32_t c) override { azienda_ = c; }
    bool IsArchivioClosed() const override { return !aperto_; }
    // Opening gives no result: for a company in the closed set the archive just stays closed, and
    // the caller has to notice through IsArchivioClosed. The company must be set before the call.
    void OpenArchivio() override { aperto_ = !chiuse_.contains(azienda_); }
    void CloseArchivio() override { aperto_ = false; }
    void ImpostaIndice(int chiave) override { indici.push_back(chiave); }
    std::string TipoRecordAzienda() override { return "A"; }
    void SetKey0(const std::vector<Valore>& v, bool filtro) override {
        // Only the end of the range is kept, being the side that carries the year limit the test
        // looks at.
        if (filtro) fineChiave0 = v;
    }
    void SetKey8(const std::vector<Valore>&, bool) override {}
    // Plays the part of a real load: for each movement the current code is set first, and then the
    // link object tells its listener, who reads the code back through FldCodiceIVA. An action of
    // -1 stops the walk. The result is 0 once a movement has been accepted and 1 when none was,
    // also for a company without movements.
    int Load(const std::string& idLoad, bool) override {
        ++caricamenti;
        int esito = 1;
        for (int32_t codice : movimenti_[azienda_]) {
            corrente_ = codice;
            int azione = 0;
            std::string chiave;
            link_.CheckLoad(idLoad, azione, chiave);
            if (azione == -1) break;
            esito = 0;
        }
        return esito;
    }
    int LoadAttivitaFiliali() override { return 0; }
    std::vector<std::string> BufferItems() override {
        std::vector<std::string> b;
        // The buffer of a company is simply its code as text, which ImpostaItem turns back into
        // the current code.
        for (const auto& a : aziende_)
            b.push_back(std::to_string(a.first));
        return b;
    }
    void ImpostaItem(const std::string& buffer) override { corrente_ = std::stoi(buffer); }
    int32_t FldCodice() override { return corrente_; }
    std::string FldRagioneSociale() override { return "Azienda"; }
    int32_t FldCodiceIVA() override {
        // Thrown from inside the listener's call, so the exception starts in the middle of a load,
        // where the class has to catch it and end the walk.
        if (guasto) throw std::runtime_error("campo illeggibile");
        return corrente_;
    }
    // Static because the archives are made by the class through the factory, where the test has no
    // object in hand to switch. It stays on until reset, so the test turns it off again itself.
    static inline bool guasto = false;
    std::string FldAttivita() override { return {}; }
    int32_t FldFiliale() override { return 0; }
    Valore GetValueTipoRegimeBeuFromEnum(int32_t r) override { return r; }

    std::vector<int> indici;
    std::vector<Valore> fineChiave0;
    int caricamenti = 0;

  private:
    std::vector<std::pair<int32_t, std::string>> aziende_;
    std::map<int32_t, std::vector<int32_t>> movimenti_;
    std::set<int32_t> chiuse_;
    cLinkObject link_;
    int32_t azienda_ = -1, corrente_ = 0;
    bool aperto_ = false;
};

std::vector<std::pair<int32_t, std::vector<int32_t>>> voci(
    const std::shared_ptr<cUniBusCIVA::Movimentati>& c) {
    // Turns the null of an object that has loaded nothing into an empty collection, so that a
    // comparison fails with a readable difference and does not crash.
    return c ? *c : cUniBusCIVA::Movimentati{};
}

TEST(CodiciIva, CodiciInUsoNeiModuli) {
    testing::RadiceTemporanea radice;
    // Companies 3 and 1 of the accounting module: 3 moved the codes 22, 4, 22, 10 and -1, 1 the
    // code 22; company 5 of the travel agencies the code 74; used goods: company 1 the code 4.
    std::map<std::string, ArchivioProva*> creati;
    // The factory refers to this set but copies it into each accounting VAT archive as it is made.
    // A change therefore counts for archives made afterwards, and so it is set before the next
    // object runs.
    std::set<int32_t> chiuse;
    impostaCreaArchivioMovimentiIva([&](std::string_view progId) {
        std::unique_ptr<ArchivioProva> o;
        if (progId == PROGID_AZIENDE_CONTABILITA)
            o = std::make_unique<ArchivioProva>(
                std::vector<std::pair<int32_t, std::string>>{{3, "Tre"}, {1, "Uno"}},
                std::map<int32_t, std::vector<int32_t>>{}, std::set<int32_t>{});
        else if (progId == PROGID_AZIENDE_AGENZIE)
            o = std::make_unique<ArchivioProva>(
                std::vector<std::pair<int32_t, std::string>>{{5, "Viaggi"}},
                std::map<int32_t, std::vector<int32_t>>{}, std::set<int32_t>{});
        else if (progId == PROGID_IVA_CONTABILITA)
            o = std::make_unique<ArchivioProva>(
                std::vector<std::pair<int32_t, std::string>>{},
                std::map<int32_t, std::vector<int32_t>>{{3, {22, 4, 22, 10, -1}}, {1, {22}}},
                chiuse);
        else if (progId == PROGID_IVA_AGENZIE)
            o = std::make_unique<ArchivioProva>(std::vector<std::pair<int32_t, std::string>>{},
                                                std::map<int32_t, std::vector<int32_t>>{{5, {74}}},
                                                std::set<int32_t>{});
        else if (progId == PROGID_FILIALI)
            o = std::make_unique<ArchivioProva>(
                std::vector<std::pair<int32_t, std::string>>{{1, "Sede"}},
                std::map<int32_t, std::vector<int32_t>>{}, std::set<int32_t>{});
        else if (progId == PROGID_MOVIMENTI_BEU)
            o = std::make_unique<ArchivioProva>(std::vector<std::pair<int32_t, std::string>>{},
                                                std::map<int32_t, std::vector<int32_t>>{{1, {4}}},
                                                std::set<int32_t>{});
        // Plain pointers beside the owning ones, so that a test can look into the archives. They
        // hold only while the object under test keeps its archives, hence their use inside its
        // block and the clearing before later runs. A second archive of the same name replaces the
        // first.
        if (o) creati[std::string(progId)] = o.get();
        return std::unique_ptr<ArchivioMovimentiIva>(std::move(o));
    });
    {
        // Neither module installed: 1, the six collections empty, no object made.
        cUniBusCIVA c;
        // Before the first load the collections do not exist; after it they exist and may be
        // empty. Code that reads them must have loaded first or test for null.
        EXPECT_EQ(c.CollAziendeMovimentate(), nullptr);
        EXPECT_EQ(c.LoadCodiciIvaMovimentati(), 1);
        ASSERT_NE(c.CollCodiciIVAAdvMovimentati(), nullptr);
        EXPECT_TRUE(c.CollAziendeMovimentate()->empty());
        EXPECT_TRUE(creati.empty());
        EXPECT_EQ(c.Error()->ErrorCount(), 0);
    }
    // These two files are what makes the modules count as installed: in the block above, without
    // them, no archive object was asked for. They must be there before the object is built and
    // run.
    std::filesystem::create_directories(radice.programmi() + "/Bin");
    std::ofstream(radice.programmi() + "/Bin/contabilita_aziende.cmp") << "x";
    std::ofstream(radice.programmi() + "/Bin/parcellazione.cmp") << "x";
    {
        cUniBusCIVA c;
        c.ImpostaSelAnnoIvaA(2024);
        // The answer 1 is the same as with no module installed: it means that the run came to its
        // end, and the collections tell what was found. A failure is -1.
        EXPECT_EQ(c.LoadCodiciIvaMovimentati("ignorato"), 1);
        using M = cUniBusCIVA::Movimentati;
        // Companies stand in the order walked, 3 before 1, and their codes sorted and without
        // repeats: 22, 4, 22, 10, -1 becomes 4, 10, 22, the negative code being dropped.
        EXPECT_EQ(voci(c.CollAziendeMovimentate()), (M{{3, {4, 10, 22}}, {1, {22}}}));
        // The same data turned round, from code to companies. The codes keep the order in which
        // they were first met, 22, 4, 10, while the companies of a code are sorted, so 22 has 1
        // before 3.
        EXPECT_EQ(voci(c.CollCodiciIVAMovimentati()), (M{{22, {1, 3}}, {4, {3}}, {10, {3}}}));
        EXPECT_EQ(voci(c.CollAziendeBeuMovimentate()), (M{{1, {4}}}));
        EXPECT_EQ(voci(c.CollCodiciIVABeuMovimentati()), (M{{4, {1}}}));
        EXPECT_EQ(voci(c.CollAziendeAdvMovimentate()), (M{{5, {74}}}));
        EXPECT_EQ(voci(c.CollCodiciIVAAdvMovimentati()), (M{{74, {5}}}));
        // The VAT movements up to 2024; the used goods of every date through key 0.
        ASSERT_EQ(creati[std::string(PROGID_IVA_CONTABILITA)]->fineChiave0.size(), 8u);
        EXPECT_EQ(creati[std::string(PROGID_IVA_CONTABILITA)]->fineChiave0[0], Valore{2024});
        EXPECT_EQ(creati[std::string(PROGID_MOVIMENTI_BEU)]->indici, (std::vector<int>{0, 0}));
        EXPECT_EQ(c.Error()->ErrorCount(), 0);
    }
    {
        // The VAT archive of company 1 does not open: -1, what company 3 gave, the trace from
        // the failing routine out, and no travel-agency walk.
        creati.clear();
        // Company 3 is walked before company 1, so its result is complete when the failure occurs
        // and stays in the collection. The order of the scripted companies matters for this.
        chiuse = {1};
        cUniBusCIVA c;
        EXPECT_EQ(c.LoadCodiciIvaMovimentati(), -1);
        EXPECT_EQ(voci(c.CollAziendeMovimentate()), (cUniBusCIVA::Movimentati{{3, {4, 10, 22}}}));
        EXPECT_TRUE(c.CollAziendeAdvMovimentate()->empty());
        EXPECT_EQ(c.Error()->Trace(),
                  (std::vector<std::string>{
                      "KalArchiveObjects.cUniBusCIVA.fnElaboraDatiIVA()",
                      "KalArchiveObjects.cUniBusCIVA.fnElaboraCivaBeuCnt()",
                      "KalArchiveObjects.cUniBusCIVA.fnElaboraCodiciIvaMovimentati()"}));
        // One error in spite of three routines in the trace: the failure is reported once, by the
        // public method, and each routine on the way out only adds its name.
        ASSERT_EQ(c.Error()->ErrorCount(), 1);
        EXPECT_EQ(c.Error()->Voci()[0].membro,
                  "KalArchiveObjects.cUniBusCIVA.LoadCodiciIvaMovimentati()");
    }
    {
        // From 2019 to 2020 the used goods are read by date on key 8, for the regimes 2, 4 and 1
        // of each activity and branch: three loads a company.
        creati.clear();
        chiuse.clear();
        cUniBusCIVA c;
        // The lower year is what changes the way of reading: with an upper year alone the used
        // goods were walked on key 0.
        c.ImpostaSelAnnoIvaDA(2019);
        c.ImpostaSelAnnoIvaA(2020);
        EXPECT_EQ(c.LoadCodiciIvaMovimentati(), 1);
        EXPECT_EQ(creati[std::string(PROGID_MOVIMENTI_BEU)]->indici, (std::vector<int>{8, 8}));
        // Two companies, 3 and 1, with one scripted branch and three regimes each: 2 times 3 is 6.
        EXPECT_EQ(creati[std::string(PROGID_MOVIMENTI_BEU)]->caricamenti, 6);
        EXPECT_EQ(creati[std::string(PROGID_IVA_CONTABILITA)]->fineChiave0[0], Valore{2020});
        EXPECT_EQ(c.Error()->ErrorCount(), 0);
    }
    {
        // A movement that cannot be read stops the load and fails the run; the next run on the
        // same object starts afresh.
        chiuse.clear();
        cUniBusCIVA c;
        ArchivioProva::guasto = true;
        EXPECT_EQ(c.LoadCodiciIvaMovimentati(), -1);
        ASSERT_GE(c.Error()->ErrorCount(), 1);
        EXPECT_EQ(c.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusCIVA.m_oLnkIVA_OnLoad");
        EXPECT_EQ(c.Error()->Voci()[0].descrizione, "campo illeggibile");
        // Switched off before the second run on the same object. That run must give both companies
        // again, which shows that neither the failure nor the partial collections of the first one
        // are carried over.
        ArchivioProva::guasto = false;
        EXPECT_EQ(c.LoadCodiciIvaMovimentati(), 1);
        EXPECT_EQ(c.CollAziendeMovimentate()->size(), 2u);
    }
    {
        // A stop asked by the user ends each walk before its next company, and is no failure.
        cUniBusCIVA c;
        // Set before the load, so each walk ends before its first company. The collections are
        // made but empty, and the result is still 1.
        c.Progress()->ImpostaAnnullato(true);
        EXPECT_EQ(c.LoadCodiciIvaMovimentati(), 1);
        EXPECT_TRUE(c.CollAziendeMovimentate()->empty());
        EXPECT_TRUE(c.CollAziendeAdvMovimentate()->empty());
    }
    // The factory refers to the map and the set of this test, so it has to be removed before they
    // go out of scope.
    impostaCreaArchivioMovimentiIva(nullptr);
}

}  // namespace
}  // namespace kal::archivi
