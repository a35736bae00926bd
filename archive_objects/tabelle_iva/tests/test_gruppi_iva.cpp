// The VAT group memberships on a fixture "UniGru": the checks of a membership before it is
// written (dates and group, then the warnings of the member company's accounting data, read from
// scripted accounting objects), and the look-ups of a group's and of a subject's membership on a
// day.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "archive_objects/tabelle_iva/gruppi_iva.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/gruppi_iva.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// A day number is a plain int32_t, so dates compare and sort as integers; the tests pass 0 where
// there is no date, as for a membership that has not ended.
int32_t giorno(int a, int m, int g) {
    return core::numeroGiorno(a, m, g);
}

// The group "Gruppo IVA Alfa" has the VAT number 01234567897 (a valid check digit).
const std::string GRUPPO = "01234567897";

// The accounting data of the member's company, as the scripted objects answer them.
struct Attivita {
    std::string codice;
    bool sezionale = false;
    std::set<int32_t> registriStampati = {};              // of the activity record
    // The position in the vector is the branch and each set holds its printed registers: {{}, {9}}
    // is two branches, with register 9 printed in the second alone.
    std::vector<std::set<int32_t>> filialiStampate = {};  // registers printed, by branch
};
struct Contabilita {
    // Handed back unchanged by ReadAzienda: 0 when the company is in the accounting, 1 when it is
    // not.
    int readAzienda = 0;
    bool attivitaSiApre = true;
    std::vector<Attivita> attivita;
    std::set<std::pair<std::string, int32_t>> crediti;  // (activity, causal), "" the company's
    // Same pairs as the credits. In the steps below causal 5 brings out the payments warning and
    // causal 7 the one on definitive settlements.
    std::set<std::pair<std::string, int32_t>> datiIva;
    int32_t tipoPeriodo = 0;  // 0: no period holds the entry date
    bool movimentiIva = false;
};

// One class plays all the accounting objects and tells them apart by the end of the progId. The
// answers come from a shared Contabilita held by reference, so a test can change the data between
// two checks without creating the objects again.
class OggettoScriptato : public OggettoContabileGruppoIva {
  public:
    OggettoScriptato(std::string progId, const Contabilita& c)
        : progId_(std::move(progId)), c_(c) {}
    void ImpostaError(Collettore) override {}
    void DisattivaProgress() override {}
    void ImpostaCodiceAzienda(int32_t) override {}
    void ImpostaOttimizzaCicli(bool) override {}
    // The scripted open failure concerns the activities object alone; the other objects open
    // whatever attivitaSiApre says.
    int OpenArchivio(int, int, int) override {
        return progId_.ends_with("CNTIAT") && !c_.attivitaSiApre ? -1 : 1;
    }
    void CloseArchivio() override {}
    int ReadAzienda(int32_t) override { return c_.readAzienda; }
    std::string TipoRecordAttivita() override { return "A"; }
    std::string TipoRecordFiliale() override { return "F"; }
    // The key is set twice for a filtered load, first the lower bound and then, with filtro true,
    // the upper one. Only the first is kept, so the activity that Load compares is not overwritten
    // by an upper-bound value.
    void SetKey0(const std::string&, int32_t, const std::string& attivita, int32_t,
                 bool filtro) override {
        if (!filtro) chiaveAttivita_ = attivita;
    }
    // The items are positions in the script, not records. The activities object gives "0", "1" and
    // so on; any other object gives "activity:branch" for the activity set by SetKey0, so "001" in
    // first place with two branches loads "0:0" and "0:1". An empty result returns 1, as a load
    // that finds nothing.
    int Load(const std::string&, bool) override {
        items_.clear();
        for (std::size_t i = 0; i < c_.attivita.size(); ++i) {
            if (progId_.ends_with("CNTIAT")) {
                items_.push_back(std::to_string(i));
            } else if (c_.attivita[i].codice == chiaveAttivita_) {
                for (std::size_t f = 0; f < c_.attivita[i].filialiStampate.size(); ++f)
                    items_.push_back(std::to_string(i) + ":" + std::to_string(f));
            }
        }
        return items_.empty() ? 1 : 0;
    }
    std::vector<std::string> BufferItems() override { return items_; }
    // Selects the item that the field getters below answer for, so it has to come before any of
    // them.
    void ImpostaBufferRecord(const std::string& b) override { corrente_ = b; }
    std::string FldAttivita() override { return attivita().codice; }
    bool FldGestioneSezionale() override { return attivita().sezionale; }
    // With a colon the item is a branch and its own set is read, "0:1" giving filialiStampate[1];
    // without one the activity's set is read. A printed register answers 31 March 2021, a day in
    // the year of the entry date used by the checks, and an unprinted one answers 0.
    int32_t FldDataUltimaStampaRegistro(int32_t registro) override {
        const auto due = corrente_.find(':');
        const auto& stampati =
            due == std::string::npos
                ? attivita().registriStampati
                : attivita().filialiStampate[std::stoul(corrente_.substr(due + 1))];
        return stampati.count(registro) ? giorno(2021, 3, 31) : 0;
    }
    // 0 means that the record exists and 1 that it does not, so the count is turned round. The
    // company and the year are ignored: the script holds one company in one period.
    int ExistCreditiIva(int32_t, int16_t, const std::string& a, int32_t causale) override {
        return c_.crediti.count({a, causale}) ? 0 : 1;
    }
    int ExistDatiIva(int32_t, int16_t, const std::string& a, int32_t causale) override {
        return c_.datiIva.count({a, causale}) ? 0 : 1;
    }
    // A tipoPeriodo of 0 makes the period search fail with 1; any other value is found and then
    // returned by FldTipo.
    int GetPeriodoData(int32_t) override { return c_.tipoPeriodo != 0 ? 0 : 1; }
    int32_t FldTipo() override { return c_.tipoPeriodo; }
    int ExistMovimentoIVA(int32_t) override { return c_.movimentiIva ? 0 : 1; }

  private:
    // std::stoul stops at the first character that is not a digit, so "0" and "0:1" both lead to
    // activity 0. On an empty item it throws, hence the need for ImpostaBufferRecord first.
    const Attivita& attivita() { return c_.attivita[std::stoul(corrente_)]; }
    std::string progId_;
    // A reference, not a copy: the Contabilita must outlive the object.
    const Contabilita& c_;
    std::string chiaveAttivita_, corrente_;
    std::vector<std::string> items_;
};

// Builds an empty archive with the keys of the descriptor. A failed ASSERT_EQ marks the test as
// failed but returns from this helper only, not from the test that called it.
void archivioGruppi(const testing::RadiceTemporanea& radice) {
    std::filesystem::create_directories(env::percorsoReale(radice.dati() + "/Base"));
    const auto& t = pds::uniarc01::gruppi_iva::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    const std::string percorso = radice.dati() + "/Base/UniGru";
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
}

struct Messaggio {
    std::string campo;
    int32_t livello;
    std::string testo;
    // Lets EXPECT_EQ compare whole vectors, so the number and the order of the messages count as
    // well as their content.
    bool operator==(const Messaggio&) const = default;
};
// Used by gtest to print the messages in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Messaggio& m) {
    return o << m.campo << " " << m.livello << " " << m.testo;
}
std::vector<Messaggio> messaggi(cUniBusUNIGRU& g) {
    std::vector<Messaggio> v;
    for (int32_t i = 0; i < g.Messages()->Count(); ++i) {
        const auto m = g.Messages()->Item(static_cast<std::size_t>(i));
        v.push_back({m->Campo(), m->Tipo(), m->Testo()});
    }
    return v;
}

const std::string GIORNO_MESE =
    "Il giorno e il mese della \"Data di ingresso\" non possono essere diversi dal 1° gennaio.";
const std::string ANNO =
    "Nella \"Data di ingresso\" non è possibile indicare anni inferiori al 2020.";

// The root holds no contabilita.cmp here, so the accounting module is absent and only the checks
// on dates and group can give messages.
TEST(GruppiIva, ControlliSenzaContabilita) {
    testing::RadiceTemporanea radice;
    cUniBusUNIGRU g;
    EXPECT_FALSE(g.ModuloContabilita());
    EXPECT_EQ(g.GetPathArchivio(), radice.dati() + "/Base/UniGru");
    EXPECT_EQ(g.GetItemKey("A", 1045, 2), "K|A|1045|2");
    EXPECT_EQ(g.GetItemKey("A"), "K|A|0|0");
    // The 9 shows the difference between the two calls: SetDefault(false) keeps the values already
    // in the record, SetDefault(true) empties them. The record kind is "A" after both.
    g.ImpostaFldProgressivo(9);
    g.SetDefault(false);
    EXPECT_EQ(g.FldTipoRecord(), "A");
    EXPECT_EQ(g.FldProgressivo(), 9);
    g.SetDefault(true);
    EXPECT_EQ(g.FldProgressivo(), 0);
    EXPECT_EQ(g.FldTipoRecord(), "A");

    struct Caso {
        int32_t ingresso, uscita;
        std::string gruppo;
        std::vector<Messaggio> attesi;
    };
    const Caso casi[] = {
        {giorno(2021, 1, 1), 0, GRUPPO, {}},
        {giorno(2021, 1, 2), 0, GRUPPO, {{"UNIGRUDATAINGRE", 2, GIORNO_MESE}}},
        {giorno(2019, 1, 1), 0, GRUPPO, {{"UNIGRUDATAINGRE", 2, ANNO}}},
        {giorno(2019, 3, 15),
         0,
         GRUPPO,
         {{"UNIGRUDATAINGRE", 2, GIORNO_MESE}, {"UNIGRUDATAINGRE", 2, ANNO}}},
        {0, 0, GRUPPO, {{"UNIGRUDATAINGRE", 2, "Non è stata indicata la data di ingresso."}}},
        {giorno(2021, 1, 1),
         giorno(2021, 1, 1),
         GRUPPO,
         {{"UNIGRUDATAUSCIT", 2,
           "La data di ingresso e quella di uscita non possono coincidere."}}},
        {giorno(2021, 1, 1),
         giorno(2020, 12, 31),
         GRUPPO,
         {{"UNIGRUDATAUSCIT", 2,
           "La data di uscita deve essere successiva alla data di ingresso."}}},
        {giorno(2021, 1, 1), giorno(2023, 1, 1), GRUPPO, {}},
        {giorno(2021, 1, 1),
         0,
         "",
         {{"UNIGRUPARTIVAGR", 2, "Non è stata indicata la partita IVA del gruppo IVA."}}},
    };
    // One object serves all the cases, so a case with no expected messages also proves that
    // IsValid drops those of the case before. Its result is 0 even with blocking messages (level
    // 2): the caller has to look at Messages() to know whether the record can be written.
    for (const Caso& c : casi) {
        g.SetDefault(true);
        g.ImpostaFldCodiceAnagraficaUnica(1045);
        g.ImpostaFldDataIngresso(c.ingresso);
        g.ImpostaFldDataUscita(c.uscita);
        g.ImpostaFldPartitaIVAGruppo(c.gruppo);
        EXPECT_EQ(g.IsValid(0), 0);
        EXPECT_EQ(messaggi(g), c.attesi) << c.ingresso << " " << c.uscita;
    }
    // Another operation checks nothing.
    EXPECT_EQ(g.IsValid(3), 0);
    // The record still lacks the group's VAT number from the last case, which operation 0 reports;
    // here the count is 0, so the old message is gone too.
    EXPECT_EQ(g.Messages()->Count(), 0);
    g.ImpostaOttimizzaCicli(false);
    EXPECT_EQ(g.Error()->ErrorCount(), 0);
}

const std::string INFRANNUALI =
    "Nel periodo della data di ingresso, sono presenti crediti IVA infrannuali. Le società "
    "partecipanti al gruppo non possono presentare le istanze per il rimborso delle eccedenze "
    "creditorie.";
const std::string ANNUALE =
    "Nel periodo della data di ingresso è già stato rilevato un credito annuale IVA. Controllare "
    "la causale \"1 - Credito annuale\", nella tabella dei crediti IVA.";
const std::string VERSAMENTI =
    "Nel periodo della data di ingresso, sono presenti nella tabella \"Dati IVA\" causali "
    "relative a versamenti IVA. Le società partecipanti al gruppo non possono effettuare "
    "versamenti IVA.";
// The texts are compared whole, so the space at the end belongs to the expected message.
const std::string DEFINITIVE =
    "Nel periodo della data di ingresso sono già presenti liquidazioni IVA effettuate in "
    "definitivo. ";
const std::string REGISTRI =
    "Nel periodo della data di ingresso sono stati già stampati i registri ufficiali.";
const std::string LIQUIDAZIONE =
    "Nel campo \"Tipo periodo\" dei parametri di contabilità è presente il valore \"Periodo di "
    "Liquidazione\".Le aziende in liquidazione sono escluse dai Gruppi IVA.";
const std::string PRIMA_NOTA =
    "Nel periodo della data di ingresso sono stati già inseriti movimenti in prima nota.";

TEST(GruppiIva, AvvisiDellaContabilitaDellAzienda) {
    testing::RadiceTemporanea radice;
    std::filesystem::create_directories(radice.programmi() + "/Bin");
    // The presence of this file turns the accounting module on. It must exist, and the factory
    // below must be set, before the cUniBusUNIGRU is constructed.
    std::ofstream(radice.programmi() + "/Bin/contabilita.cmp") << "x";
    // Declared before g and so destroyed after it, as the scripted objects owned through g refer
    // to it.
    Contabilita c;
    std::vector<std::string> creati;
    impostaCreaOggettoContabileGruppoIva([&](std::string_view progId) {
        creati.emplace_back(progId);
        return std::make_unique<OggettoScriptato>(std::string(progId), c);
    });
    cUniBusUNIGRU g;
    ASSERT_TRUE(g.ModuloContabilita());
    EXPECT_EQ(creati.size(), 7u);
    EXPECT_EQ(creati.front(), "KalLedgerObjects1.cCntBusAZIE");
    EXPECT_EQ(creati.back(), "KalLedgerObjects1.cCntBusCNTPRN");

    // Fills a record that passes the date and group checks, so whatever comes back is an
    // accounting warning: level 1, on the entry date field. Each step below changes c and calls
    // this again.
    auto controlla = [&] {
        g.SetDefault(true);
        g.ImpostaFldCodiceAnagraficaUnica(1045);
        g.ImpostaFldDataIngresso(giorno(2021, 1, 1));
        g.ImpostaFldPartitaIVAGruppo(GRUPPO);
        const int esito = g.IsValid(0);
        std::vector<std::string> testi;
        for (const auto& m : messaggi(g)) {
            EXPECT_EQ(m.campo, "UNIGRUDATAINGRE");
            EXPECT_EQ(m.livello, 1);
            testi.push_back(m.testo);
        }
        return std::pair{esito, testi};
    };
    using Attesi = std::pair<int, std::vector<std::string>>;
    // The company is not in the accounting: nothing to check.
    c.readAzienda = 1;
    EXPECT_EQ(controlla(), (Attesi{0, {}}));
    // The company is found but has no activities, credits or period: still no warning.
    c.readAzienda = 0;
    EXPECT_EQ(controlla(), (Attesi{0, {}}));

    // Interim credit of causal 21 on the second activity, the annual credit as well.
    c.attivita = {{"001"}, {"002"}};
    c.crediti = {{"002", 21}, {"", 1}};
    // The interim credit is found although only the second activity has it, so the search does not
    // stop at the first. The annual one is filed under the company, with an empty activity.
    EXPECT_EQ(controlla(), (Attesi{0, {INFRANNUALI, ANNUALE}}));
    c.crediti.clear();
    // VAT payments of the first activity end the loop; definitive settlements of the second
    // are then not asked.
    c.datiIva = {{"001", 5}, {"002", 7}};
    EXPECT_EQ(controlla(), (Attesi{0, {VERSAMENTI}}));
    c.datiIva = {{"001", 7}, {"002", 5}};
    // The first activity has no payments, so its settlements are asked before the second activity
    // ends the loop. The warnings come out by kind, payments first, not in the order of the
    // activities.
    EXPECT_EQ(controlla(), (Attesi{0, {VERSAMENTI, DEFINITIVE}}));
    c.datiIva.clear();

    // Registers: a sectional activity with register 3 printed is not counted, register 6 is.
    c.attivita = {{"001", true, {3}}};
    EXPECT_EQ(controlla(), (Attesi{0, {}}));
    c.attivita = {{"001", true, {6}}};
    EXPECT_EQ(controlla(), (Attesi{0, {REGISTRI}}));
    // Not sectional: the branches count, not the activity's own dates.
    c.attivita = {{"001", false, {1, 2}, {{}, {}}}};
    // Registers 1 and 2 are printed on the activity itself, but both branches are empty, so
    // nothing is reported.
    EXPECT_EQ(controlla(), (Attesi{0, {}}));
    c.attivita = {{"001", false, {}, {{}, {9}}}};
    EXPECT_EQ(controlla(), (Attesi{0, {REGISTRI}}));
    // Back to an activity with nothing printed, so that the next steps show only the period and
    // the prime entries.
    c.attivita = {{"001"}};

    // A company in liquidation, prime entries with VAT.
    c.tipoPeriodo = 16;
    c.movimentiIva = true;
    EXPECT_EQ(controlla(), (Attesi{0, {LIQUIDAZIONE, PRIMA_NOTA}}));
    // A period is still found, but its type is not the liquidation one: that warning goes and the
    // prime entries stay.
    c.tipoPeriodo = 4;
    EXPECT_EQ(controlla(), (Attesi{0, {PRIMA_NOTA}}));
    EXPECT_EQ(g.Error()->ErrorCount(), 0);

    // The activities do not open: the checks stop, the blocking messages stay, -1.
    c.attivitaSiApre = false;
    g.SetDefault(true);
    // Entry date and group are left empty on purpose: each gives one blocking message, the two
    // counted below. The accounting checks run in spite of them, which is how the open failure is
    // reached.
    g.ImpostaFldCodiceAnagraficaUnica(1045);
    EXPECT_EQ(g.IsValid(0), -1);
    EXPECT_EQ(g.Messages()->Count(), 2);
    ASSERT_EQ(g.Error()->ErrorCount(), 2);
    // The failing step is recorded first, then IsValid adds its own entry with number 0.
    EXPECT_EQ(g.Error()->Voci()[0].membro,
              "KalArchiveObjects.cUniBusUNIGRU.ControlliAziendaContabilita");
    EXPECT_EQ(g.Error()->Voci()[1].membro, "KalArchiveObjects.cUniBusUNIGRU.IsValid()");
    EXPECT_EQ(g.Error()->Voci()[1].numero, 0);

    // Without the accounting library: the set-up stops at the first object.
    impostaCreaOggettoContabileGruppoIva({});
    // Construction alone creates the accounting objects, so the error is there before any call;
    // the name in brackets is the object that could not be made.
    cUniBusUNIGRU senza;
    ASSERT_EQ(senza.Error()->ErrorCount(), 1);
    EXPECT_EQ(senza.Error()->Voci()[0].membro,
              "KalArchiveObjects.cUniBusUNIGRU.Initialize(KalLedgerObjects1.cCntBusAZIE)");
}

struct Adesione {
    int32_t soggetto, progressivo, ingresso, uscita;
};

// Writes the memberships through key 0 and closes the archive, so the look-ups that follow start
// from a closed one. SetDefault(true) comes before the key because it empties the record.
void adesioni(cUniBusUNIGRU& g, std::initializer_list<Adesione> righe) {
    ASSERT_GE(g.OpenArchivio(3, 1, 0), 0);
    for (const Adesione& a : righe) {
        g.SetDefault(true);
        g.SetKey0("A", a.soggetto, a.progressivo);
        g.ImpostaFldDataIngresso(a.ingresso);
        g.ImpostaFldDataUscita(a.uscita);
        g.ImpostaFldPartitaIVAGruppo(GRUPPO);
        g.ImpostaFldDenominazioneGruppo("Gruppo IVA Alfa");
        ASSERT_EQ(g.Save(2), 0);
    }
    g.CloseArchivio();
}

TEST(GruppiIva, AdesioniInUnGiorno) {
    testing::RadiceTemporanea radice;
    archivioGruppi(radice);
    cUniBusUNIGRU g;
    // Subject 5 from 2021 to the end of 2022, subject 7 from 2022, subject 9 from 2022 too,
    // subject 3 in 2021-2022 and again from 2024.
    adesioni(g, {{5, 1, giorno(2021, 1, 1), giorno(2023, 1, 1)},
                 {7, 1, giorno(2022, 1, 1), 0},
                 {9, 1, giorno(2022, 1, 1), 0},
                 {3, 1, giorno(2021, 1, 1), giorno(2023, 1, 1)},
                 {3, 2, giorno(2024, 1, 1), 0}});
    // esito is 0 for found and 1 for none; trovato is compared only when a record was found. A
    // soggetto of 0 asks for any member of the group.
    struct Caso {
        int32_t data, soggetto;
        int esito;
        int32_t trovato;
    };
    for (const Caso& c :
         {Caso{giorno(2022, 6, 1), 0, 0, 9}, Caso{giorno(2022, 6, 1), 5, 0, 5},
          Caso{giorno(2023, 1, 1), 5, 1, 0}, Caso{giorno(2020, 6, 1), 0, 1, 0}, Caso{0, 0, 0, 3},
          Caso{giorno(2030, 1, 1), 3, 0, 3}, Caso{giorno(2030, 1, 1), 5, 1, 0},
          // Both entered on the day itself: each is found.
          Caso{giorno(2022, 1, 1), 7, 0, 7}, Caso{giorno(2022, 1, 1), 9, 0, 9}}) {
        // Among several members the latest entry wins, then the highest subject: on 1 June 2022
        // subjects 3, 5, 7 and 9 all belong, and 9 is returned. With day 0 it is subject 3, who
        // entered in 2024. The exit day is already outside: subject 5, leaving on 1 January 2023,
        // is not found on that day.
        EXPECT_EQ(g.IsGruppoIVA(GRUPPO, c.data, c.soggetto), c.esito)
            << c.data << " " << c.soggetto;
        if (c.esito == 0) {
            EXPECT_EQ(g.FldCodiceAnagraficaUnica(), c.trovato) << c.data;
        }
    }
    EXPECT_EQ(g.IsGruppoIVA("00000000000", giorno(2022, 6, 1), 0), 1);
    // The look-ups opened the archive themselves and closed it again, after a hit as after a miss.
    EXPECT_TRUE(g.IsArchivioClosed());

    // Subject 3 is out between the exit of 1 January 2023 and the new entry of 1 January 2024, so
    // June 2023 gives 1. Subject 4 has no records, and neither neighbour, 3 or 5, is taken in its
    // place.
    for (const Caso& c : {Caso{giorno(2023, 6, 1), 3, 1, 0}, Caso{giorno(2024, 6, 1), 3, 0, 3},
                          Caso{giorno(2021, 6, 1), 3, 0, 3}, Caso{giorno(2024, 1, 1), 3, 0, 3},
                          Caso{giorno(2020, 6, 1), 3, 1, 0}, Caso{giorno(2030, 1, 1), 9, 0, 9},
                          Caso{giorno(2022, 6, 1), 4, 1, 0}}) {
        // The subject comes before the day here, the reverse of IsGruppoIVA; both are int32_t, so
        // the compiler does not notice a swap.
        EXPECT_EQ(g.AnagraficaInGruppoIVA(c.soggetto, c.data), c.esito)
            << c.data << " " << c.soggetto;
    }
    // An archive open on key 0 is read through the look-up's key and left on key 0.
    ASSERT_GE(g.OpenArchivio(1, 1, 0), 0);
    EXPECT_EQ(g.AnagraficaInGruppoIVA(3, giorno(2024, 6, 1)), 0);
    // The second membership of subject 3, the one from 2024, is the record left in the fields.
    EXPECT_EQ(g.FldProgressivo(), 2);
    EXPECT_EQ(g.IsGruppoIVA(GRUPPO, giorno(2022, 6, 1), 7), 0);
    EXPECT_EQ(g.Archivio()->IndexKey(), 0);
    g.CloseArchivio();
    // With this option the look-up leaves the archive it opened open, on its own key 2, and the
    // caller has to close it.
    g.ImpostaOttimizzaCicli(true);
    EXPECT_EQ(g.IsGruppoIVA(GRUPPO, giorno(2022, 6, 1), 7), 0);
    EXPECT_FALSE(g.IsArchivioClosed());
    EXPECT_EQ(g.Archivio()->IndexKey(), 2);
    g.CloseArchivio();
    // Searches that found nothing returned 1 without recording an error.
    EXPECT_EQ(g.Error()->ErrorCount(), 0);

    // Filtered load on key 2: the group's entries of 1 January 2022 only.
    ASSERT_GE(g.OpenArchivio(1, 1, 2), 0);
    g.SetKey2("A", GRUPPO, giorno(2022, 1, 1), 0);
    // The two bounds differ only in the subject, 0 to MAX_LONG, so kind, group and day are fixed.
    // Subjects 3 and 5, who entered in 2021, fall outside, and 7 and 9 come in subject order.
    g.SetKey2("A", GRUPPO, giorno(2022, 1, 1), cUniEnv01::MAX_LONG, true);
    EXPECT_EQ(g.Load("", true, true), 0);
    std::vector<std::string> presi;
    for (const auto& i : *g.Items())
        presi.push_back(i->Key());
    EXPECT_EQ(presi, (std::vector<std::string>{"K|A|7|1", "K|A|9|1"}));
    g.CloseArchivio();
}

}  // namespace
}  // namespace kal::archivi
