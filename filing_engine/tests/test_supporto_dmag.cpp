// The agricultural builders' shared routines: the payslip's agricultural data, the reference
// payslip of a termination or linked payslip, the part-time code, the worker's "MC" record, the
// short-week conversion of days and the joint-company rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "filing_engine/tests/test_archivi_supporto.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/busta_dmag.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace lf = labor::files;
namespace ba = pds::busta_dmag;

constexpr int DIPENDENTE = 5;
// Position number of the declaration under test. Payslips meant to match carry it in their
// pay-item record, and those meant to be passed over carry another one, such as 9.
constexpr int POSIZIONE = 3;
constexpr const char* CONGIUNTE = "/usr/lav/base/azcongiu";

class SupportoDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice_.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"calenda", "ditte"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        prova::creaDaModello("mtele");
        // The key covers the first five bytes: one character and two two-byte integers.
        // aggiungiCongiunta fills exactly these with 'A', the joint company's code and 0, so a
        // change here must be made there too.
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 3;
        chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 1};
        chiave.parti[1] = {isam::PARTE_INTERO, 1, 2};
        chiave.parti[2] = {isam::PARTE_INTERO, 3, 2};
        ASSERT_EQ(isam::ais_build(CONGIUNTE, 512, 0, &chiave, 1, 'C'), 0);
        dipendente_.assign(2048, ' ');
        core::salvaInt16(dipendente_.data() + 2, DIPENDENTE);
        core::salvaInt16(dipendente_.data() + 1821, 2024);
        dipendente_.replace(60, 16, "RSSMRA80A01H501U");
        // The buffer is filled with blanks, and four blanks read as an integer are a large number,
        // not zero. The date is cleared explicitly; the termination test later sets it to the
        // start of the relation.
        core::salvaInt32(dipendente_.data() + 56, 0);
        posizione_.assign(2048, ' ');
        posizione_[0] = 'A';
        core::salvaInt16(posizione_.data() + 1, prova::AZIENDA);
        core::salvaInt16(posizione_.data() + 3, POSIZIONE);
        // This code is what links the position to its mtele records: it becomes bytes 6 to 15 of
        // their key, so the "MC" test changes it to make a search fail.
        posizione_.replace(546, 10, "AGR0000001");
        parametri_ = prova::parametri(2024, 5);
    }

    // A payslip of the company with its pay-item record (tariff zone, position number,
    // qualification) and, when `congiunta` is set, its joint-company code in the other data.
    static std::string aggiungiBusta(int anno, int mese, char genere, int numero, const char* zona,
                                     int posizione, int congiunta = 0) {
        std::string b = kal::testing::busta(anno, DIPENDENTE, mese, genere, numero);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string voci(2048, '\0');
        voci[0] = 'C';
        // The nine bytes after the type are the payslip's key: year, employee, month, kind and
        // number. Copying them ties the pay-item record to its payslip; without them the zone and
        // position could not be found.
        voci.replace(1, 9, b.substr(1, 9));
        voci.replace(1356, 2, zona);
        core::salvaInt16(voci.data() + 1705, static_cast<int16_t>(posizione));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
        if (congiunta != 0) {
            // The other data are written just when there is a joint company, so a payslip with
            // code 0 also covers the case where that record does not exist.
            std::string altri(2048, '\0');
            core::salvaInt16(altri.data() + 496, static_cast<int16_t>(congiunta));
            EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0),
                      0);
        }
        // The resize comes after both records have been stored, so the archive gets the plain
        // payslip. The caller gets the longer buffer that the agricultural routines need, with a
        // zeroed tail.
        b.resize(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
        return b;
    }

    static void aggiungiCongiunta(int codice, int referente, int posizione) {
        std::string r(512, ' ');
        r[0] = 'A';
        // The code is the first integer of the key and the zero after it the second, the same pair
        // that fnLeggiAziendaCongiunta is given. Outside the key, 40 holds the company acting as
        // referent and 42 the position number to use under it.
        core::salvaInt16(r.data() + 1, static_cast<int16_t>(codice));
        core::salvaInt16(r.data() + 3, 0);
        core::salvaInt16(r.data() + 40, static_cast<int16_t>(referente));
        core::salvaInt16(r.data() + 42, static_cast<int16_t>(posizione));
        ASSERT_EQ(kal::testing::aggiungiRecord(CONGIUNTE, r), 0);
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::string dipendente_, posizione_, parametri_;
};

// sbDatiAgricoliBusta completes the payslip buffer in place from the stored pay-item record. Other
// tests call it before routines that rely on the position number, so these fields are a
// precondition for them.
TEST_F(SupportoDmag, DatiAgricoliDellaBusta) {
    std::string b = aggiungiBusta(2024, 5, 'B', 1, "Z1", 7);
    sbDatiAgricoliBusta(b.data());
    EXPECT_EQ(std::string(pds::testo(b.data(), ba::BA_ZONA_TARIFFARIA)), "Z1");
    EXPECT_EQ(pds::intero(b.data(), ba::BA_NUMERO_POSIZIONE), 7);
    // A zero qualification key counts as the first one.
    EXPECT_EQ(pds::intero(b.data(), ba::BA_CHIAVE_QUALIFICA), 1);
    // Without pay-item record there is no tariff zone.
    std::string senza = kal::testing::busta(2024, DIPENDENTE, 6, 'B', 1);
    // The tail is filled with 'x' so that the two blanks expected below prove the field was
    // written. This payslip is for June and is stored nowhere, so the search for its pay items
    // finds nothing.
    senza.resize(LUNGHEZZA_BUSTA_AGRICOLA, 'x');
    sbDatiAgricoliBusta(senza.data());
    EXPECT_EQ(std::string(pds::testo(senza.data(), ba::BA_ZONA_TARIFFARIA)), "  ");
}

// A linked payslip, kind 'I', takes its reference from its own month. The first two candidates
// each fail one condition, a blank zone or position 9 instead of 3, and the June one fails on the
// month, which leaves kind 'B' number 2.
TEST_F(SupportoDmag, BustaDiRiferimentoDiUnaBustaCollegata) {
    aggiungiBusta(2024, 5, 'A', 1, "  ", POSIZIONE);  // no tariff zone
    aggiungiBusta(2024, 5, 'B', 1, "Z1", 9);          // another position
    aggiungiBusta(2024, 5, 'B', 2, "Z2", POSIZIONE);  // the reference
    aggiungiBusta(2024, 6, 'B', 1, "Z3", POSIZIONE);  // another month
    const std::string collegata = aggiungiBusta(2024, 5, 'I', 1, "  ", 0);
    std::string risultato(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    ASSERT_EQ(fnBustaRiferimentoCessazione(collegata.data(), risultato.data(), parametri_.data(),
                                           dipendente_.data(), nullptr, posizione_.data()),
              1);
    EXPECT_EQ(risultato[7], 'B');
    EXPECT_EQ(core::caricaInt16(risultato.data() + 8), 2);
    EXPECT_EQ(std::string(pds::testo(risultato.data(), ba::BA_ZONA_TARIFFARIA)), "Z2");

    // Only in its own month.
    const std::string altra = aggiungiBusta(2024, 4, 'I', 1, "  ", 0);
    EXPECT_EQ(fnBustaRiferimentoCessazione(altra.data(), risultato.data(), parametri_.data(),
                                           dipendente_.data(), nullptr, posizione_.data()),
              0);
}

// Unlike a linked payslip, a termination of kind 'C' may find its reference in an earlier month:
// from May 2024 the search reaches back to March.
TEST_F(SupportoDmag, BustaDiRiferimentoDiUnaCessazione) {
    // Base payslips of the year before: the first ends another relation, the second this one.
    std::string vecchia = kal::testing::busta(2023, DIPENDENTE, 11, 'B', 1);
    core::salvaInt32(vecchia.data() + 1540, core::numeroGiorno(2020, 1, 1));
    core::salvaInt32(vecchia.data() + 1765, core::numeroGiorno(2020, 6, 30));
    vecchia[109] = 'C';
    std::string corrente = kal::testing::busta(2024, DIPENDENTE, 3, 'B', 1);
    core::salvaInt32(corrente.data() + 1540, core::numeroGiorno(2023, 2, 1));
    core::salvaInt32(corrente.data() + 1765, core::numeroGiorno(2024, 3, 31));
    corrente[218] = '5';
    // This date equals the one at 1540 in the March payslip and differs from the 2020 date in the
    // November one, so it identifies the relation that the reference must belong to.
    core::salvaInt32(dipendente_.data() + 56, core::numeroGiorno(2023, 2, 1));
    // Both payslips get the same tariff zone and position number. Those two conditions therefore
    // cannot decide between them, and the choice has to come from the payslips' own fields.
    for (std::string* b : {&vecchia, &corrente}) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", *b), 0);
        std::string voci(2048, '\0');
        voci[0] = 'C';
        voci.replace(1, 9, b->substr(1, 9));
        voci.replace(1356, 2, "Z1");
        core::salvaInt16(voci.data() + 1705, POSIZIONE);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
    }
    // A payslip of another employee in between is passed over.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                           kal::testing::busta(2024, DIPENDENTE + 1, 1, 'B', 1)),
              0);
    // The termination is passed as a buffer and not stored, so the search cannot return the
    // payslip it started from.
    std::string cessazione = kal::testing::busta(2024, DIPENDENTE, 5, 'C', 1);
    cessazione.resize(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    std::string risultato(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    ASSERT_EQ(fnBustaRiferimentoCessazione(cessazione.data(), risultato.data(), parametri_.data(),
                                           dipendente_.data(), nullptr, posizione_.data()),
              1);
    // The year and month are enough to tell the candidates apart: 2024 and 3 can come just from
    // the second payslip, as the first is from November 2023.
    EXPECT_EQ(core::caricaInt16(risultato.data() + 1), 2024);
    EXPECT_EQ(core::caricaInt16(risultato.data() + 5), 3);
}

TEST_F(SupportoDmag, BusteNonApribiliDannoErrore) {
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/buste");
    // Company 2 has no folder here, so opening its payslips fails. The result must be -1, distinct
    // from the 0 that means no reference was found, because a caller would otherwise take a failed
    // read for an empty one.
    core::salvaInt16(parametri_.data() + PAR_AZIENDA, 2);
    std::string cessazione = kal::testing::busta(2024, DIPENDENTE, 5, 'L', 1);
    cessazione.resize(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    std::string risultato(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    EXPECT_EQ(fnBustaRiferimentoCessazione(cessazione.data(), risultato.data(), parametri_.data(),
                                           dipendente_.data(), nullptr, posizione_.data()),
              -1);
    // Confirms that the scripted error was really shown; the return value alone would not prove
    // it.
    EXPECT_TRUE(prompt_.esaurito());
}

// The adjustment's type comes first and the master's is used when it is blank: 'O' over 'V' gives
// '3', while ' ' over 'V' gives '5'. A variation marked 'S' overrides the type: for a payslip of
// May, a variation dated May gives '1' and one dated April gives '2'. One dated June is still to
// come, so the type decides again and gives '3'. An unknown type such as 'X' gives a blank.
TEST_F(SupportoDmag, CodicePartTime) {
    std::string supplementare(2048, ' ');
    supplementare[1] = 'A';
    core::salvaInt16(supplementare.data() + 2, DIPENDENTE);
    core::salvaInt16(supplementare.data() + 1821, 2024);
    struct Caso {
        char partTime, tipoConguaglio, tipoMaster, variazione;
        int annoVariazione, meseVariazione;
        char atteso;
    } casi[] = {
        {' ', 'O', 'O', ' ', 0, 0, ' '},    {'P', 'O', 'V', ' ', 0, 0, '3'},
        {'P', ' ', 'V', ' ', 0, 0, '5'},    {'P', 'V', 'O', 'S', 2024, 5, '1'},
        {'P', 'O', 'O', 'S', 2024, 4, '2'}, {'P', 'O', 'O', 'S', 2024, 6, '3'},
        {'P', 'X', 'O', ' ', 0, 0, ' '},
    };
    for (const Caso& c : casi) {
        supplementare[755] = c.variazione;
        core::salvaInt16(supplementare.data() + 756, static_cast<int16_t>(c.meseVariazione));
        core::salvaInt16(supplementare.data() + 758, static_cast<int16_t>(c.annoVariazione));
        // The function under test has no parameter for these data, so they must be in the archive
        // before it is called. The record is written again for each case under the same key.
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      supplementare.data(), 2024, DIPENDENTE, lf::MODO_SCRIVI, 0),
                  0);
        std::string b = kal::testing::busta(2024, DIPENDENTE, 5, 'B', 1);
        b[187] = c.partTime;
        std::string nc(2048, ' ');
        nc[120] = c.tipoConguaglio;
        dipendente_[1723] = c.tipoMaster;
        EXPECT_EQ(fnCodicePartTimeDmag(dipendente_.data(), b.data(), nc.data()), c.atteso)
            << c.partTime << c.tipoConguaglio << c.tipoMaster << c.variazione << c.meseVariazione;
    }
    // Without new-adjustment data the master's type counts.
    std::string b = kal::testing::busta(2024, DIPENDENTE, 7, 'B', 1);
    // The variation is cleared as well, since one left over from the loop could override the type.
    // The result '5' then comes from the master's 'V' alone.
    b[187] = 'P';
    dipendente_[1723] = 'V';
    supplementare[755] = ' ';
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementare.data(), 2024,
                                                                   DIPENDENTE, lf::MODO_SCRIVI, 0),
              0);
    EXPECT_EQ(fnCodicePartTimeDmag(dipendente_.data(), b.data(), nullptr), '5');
}

// Preparation writes the key (type, month, year, position code, tax code, progressive number) and
// clears the rest. The search then uses the prepared buffer and replaces it when a record of the
// right labour type is found, so preparation has to come first.
TEST_F(SupportoDmag, RecordMCPreparatoECercatoPerTipoManodopera) {
    std::string record(2048, 'x');
    ASSERT_EQ(fnPreparaRecordMteleDmag(parametri_.data(), record.data(), dipendente_.data(),
                                       posizione_.data(), 3),
              0);
    EXPECT_EQ(record.substr(0, 2), "MC");
    EXPECT_EQ(core::caricaInt16(record.data() + 2), 5);
    EXPECT_EQ(core::caricaInt16(record.data() + 4), 2024);
    EXPECT_EQ(record.substr(6, 10), "AGR0000001");
    EXPECT_EQ(record.substr(16, 16), "RSSMRA80A01H501U");
    EXPECT_EQ(core::caricaInt16(record.data() + 32), 3);
    EXPECT_NE(record[500], 'x');  // cleared beyond the key

    // Stored: an OTI record of the worker, then an OTD one; an OTD of another position.
    const auto memorizza = [&](const char* posizione, int progressivo, char tipo) {
        std::string r =
            prova::recordTele("mtele", "MC", 2024, 5, posizione, "RSSMRA80A01H501U", progressivo);
        // Byte 139 holds the labour type that the search compares. Byte 300 is just a mark of the
        // test, the progressive number as a digit, to show which stored record came back.
        r[139] = tipo;
        r[300] = static_cast<char>('0' + progressivo);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", r), 0);
    };
    memorizza("AGR0000000", 1, '1');
    memorizza("AGR0000001", 1, '2');
    memorizza("AGR0000001", 2, '1');
    dipendente_[1938] = 'S';  // always OTD
    EXPECT_EQ(fnTipoManodoperaDmag(parametri_.data(), dipendente_.data(), nullptr, nullptr), '1');
    isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'r', 'm');
    ASSERT_TRUE(mtele);
    // Starts from a buffer prepared with progressive number 3 and ends with 2. The search goes
    // through the worker's records of that position: number 1 has type '2' and is skipped, number
    // 2 has type '1' and is taken.
    ASSERT_EQ(fnCercaRecordMteleDmag(parametri_.data(), mtele.handle(), record.data(),
                                     posizione_.data(), dipendente_.data(), nullptr, nullptr),
              1);
    EXPECT_EQ(record[300], '2');
    EXPECT_EQ(core::caricaInt16(record.data() + 32), 2);

    // No record of the labour type: the buffer stays as it was.
    std::string vuoto(2048, '\0');
    posizione_.replace(546, 10, "AGR0000009");
    ASSERT_EQ(fnPreparaRecordMteleDmag(parametri_.data(), vuoto.data(), dipendente_.data(),
                                       posizione_.data(), 1),
              0);
    // The copy is taken after preparation, so the comparison covers the key as well. A caller can
    // go on to use the prepared buffer as a new record when the search returns 0.
    const std::string prima = vuoto;
    EXPECT_EQ(fnCercaRecordMteleDmag(parametri_.data(), mtele.handle(), vuoto.data(),
                                     posizione_.data(), dipendente_.data(), nullptr, nullptr),
              0);
    EXPECT_EQ(vuoto, prima);
}

// The conversion multiplies by 6/5 in direction 0 and by 5/6 in direction 1: 5 days become 6, 6
// become 5, and 7 become 35/6 = 5.8333, kept as 5.833. It is done when the calendar's January grid
// has a short day; otherwise the quantity is left alone.
TEST_F(SupportoDmag, GiorniSuCalendarioASettimanaCorta) {
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/pag/base/ditte", testing::CostruttoreRecord("ditte")
                                                                .testo("DT_TIPO", "A")
                                                                .intero("DT_DITTA", prova::AZIENDA)
                                                                .testo("DT_424", "N")
                                                                .dati()),
        0);
    const std::string ditta = testing::CostruttoreRecord("ditte")
                                  .testo("DT_TIPO", "A")
                                  .intero("DT_DITTA", prova::AZIENDA)
                                  .testo("DT_424", "N")
                                  .dati();
    const auto calendario = [](int codice, int mese, char giorno) {
        std::string r(768, '\0');
        core::salvaInt16(r.data(), static_cast<int16_t>(codice));
        core::salvaInt16(r.data() + 2, 2024);
        // Each month takes 54 bytes from offset 34, of which the first 42 are day cells, six weeks
        // of seven. All are set to 'L' so that the single cell changed below is the one difference
        // between calendars.
        for (int m = 0; m < 12; ++m)
            std::fill_n(r.data() + 34 + 54 * m, 42, 'L');
        // Cell 5 is the sixth day of the grid's first week. For January this is byte 34 + 0 + 5 =
        // 39, and for May 34 + 216 + 5 = 255.
        r[34 + 54 * (mese - 1) + 5] = giorno;
        return r;
    };
    // Calendar 1 has its short day in January and calendar 2 in May. With the same May payslip
    // quantity they give 6 and 5, which shows that the payslip's month does not choose the grid.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/calenda", calendario(1, 1, 'S')), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/calenda", calendario(2, 5, 'S')), 0);
    struct Caso {
        int codice, mese, verso;
        const char* quantita;
        const char* atteso;
    } casi[] = {
        {1, 5, 0, "5", "6.000"},  // January's grid decides for every month
        {1, 8, 1, "6", "5.000"},  // the other direction divides
        {1, 3, 1, "7", "5.833"},  // rounded to three decimals
        {2, 5, 0, "5", "5.000"},  // a short day outside January is not looked at
        {3, 5, 0, "5", "5.000"},  // no calendar record
    };
    for (const Caso& c : casi) {
        // The quantity is converted in place, so a fresh packed copy is made for each case.
        std::string q = prova::dec7(c.quantita);
        sbConvertiGiorniSettimanaCorta(2024, c.codice, DIPENDENTE, c.mese, ditta.data(), q.data(),
                                       c.verso);
        EXPECT_EQ(Dec::carica(q.data(), 7).testo(3), c.atteso) << c.codice << " " << c.mese;
    }
}

// The answer is built from three archives: the item's definition must be of a CIG class, the
// payslip's base event must lead from the item to an event number, and the authorised event of
// that number must have code "52". A break anywhere along this chain gives 0.
TEST_F(SupportoDmag, EventoCigCausale52) {
    kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
    for (const char* a : {"evcigbs", "evcig"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    const auto causa = [](int codice, const char* personalizzazione) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                               testing::CostruttoreRecord("causa")
                                                   .testo("CA_TIPO", " ")
                                                   .intero("CA_CODICE", codice)
                                                   .testo("CA_CLASSE", personalizzazione)
                                                   .dati()),
                  0);
    };
    causa(201, "CIGOR ");
    causa(202, "CIGOS ");
    // Item 203 will get an event with code "52" like item 201, so its class is the one thing that
    // can make the answer 0.
    causa(203, "ASSCI ");
    std::string b = kal::testing::busta(2024, DIPENDENTE, 5, 'B', 1);
    // The position number stored here must equal EC_POSIZIONE in the authorised events. The last
    // check changes it to 3 and the same item 201 is no longer found.
    core::salvaInt16(b.data() + 162, 2);
    // The payslip's base events: item 201 to event 7 (code 52), 202 to event 8 (another code).
    const auto base = [&](int causale, int evento, const char* codice) {
        // The key repeats the payslip's year, employee, month, kind and number, so these values
        // have to follow those of the payslip built above.
        std::string r = testing::CostruttoreRecord("evcigbs")
                            .testo("EB_TIPO", "A")
                            .intero("EB_ANNO", 2024)
                            .intero("EB_DIPENDENTE", DIPENDENTE)
                            .intero("EB_MESE", 5)
                            .testo("EB_GENERE", "B")
                            .intero("EB_NUMERO", 1)
                            .intero("EB_PROGRESSIVO", causale)
                            .intero("EB_EVENTO", evento)
                            .intero("EB_CAUSALE", causale)
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", r), 0);
        // The authorised event has no employee in it. It is found by year, month, position and
        // event number, the last being the value that EB_EVENTO supplies.
        std::string e = testing::CostruttoreRecord("evcig")
                            .intero("EC_ANNO", 2024)
                            .intero("EC_MESE", 5)
                            .intero("EC_POSIZIONE", 2)
                            .intero("EC_EVENTO", evento)
                            .testo("EC_TIPO_CONTRIBUZIONE", codice)
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
    };
    base(201, 7, "52");
    base(202, 8, "51");
    base(203, 9, "52");
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 201), 1);
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 202), 0);  // another code
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 203), 0);  // not a CIG item
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 204), 0);  // no definition
    core::salvaInt16(b.data() + 162, 3);  // no authorised event of that position
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 201), 0);
}

TEST_F(SupportoDmag, AziendaCongiunta) {
    // Code 10 has the run's own company as referent, with position 8, and code 11 has company 4,
    // with position 9. Together they cover both answers of the rule.
    aggiungiCongiunta(10, prova::AZIENDA, 8);
    aggiungiCongiunta(11, 4, 9);
    std::string letto(512, '\0');
    EXPECT_EQ(fnLeggiAziendaCongiunta(10, 0, letto.data()), 1);
    EXPECT_EQ(core::caricaInt16(letto.data() + 42), 8);
    EXPECT_EQ(fnLeggiAziendaCongiunta(12, 0, letto.data()), 0);
    // Code 0 stands for no joint company, so it gives 0 just as the unknown code 12 does.
    EXPECT_EQ(fnLeggiAziendaCongiunta(0, 0, letto.data()), 0);

    // The run's company is the referent: the payslip is taken under the referent's position.
    std::string propria = aggiungiBusta(2024, 5, 'B', 1, "Z1", 3, 10);
    // This call has to come before the rule, because it puts the payslip's own position number, 3,
    // into the buffer. The rule then moves that 3 to the run's parameters and writes the
    // referent's 8 in its place.
    sbDatiAgricoliBusta(propria.data());
    EXPECT_EQ(fnIsAziendaCongiuntaAltroReferente(parametri_.data(), propria.data()), 0);
    EXPECT_EQ(pds::intero(propria.data(), ba::BA_NUMERO_POSIZIONE), 8);
    EXPECT_EQ(pds::intero(parametri_.data(), pds::parametri::PAR_POSIZIONE_CONGIUNTA), 3);

    // Another referent: left to it, and the kept position is cleared.
    std::string altrui = aggiungiBusta(2024, 5, 'B', 2, "Z1", 3, 11);
    sbDatiAgricoliBusta(altrui.data());
    EXPECT_EQ(fnIsAziendaCongiuntaAltroReferente(parametri_.data(), altrui.data()), 1);
    // The 3 kept from the previous payslip must not survive, since it would be taken for this
    // one's. The payslip also keeps its own position 3 and does not take on the other referent's
    // 9.
    EXPECT_EQ(pds::intero(parametri_.data(), pds::parametri::PAR_POSIZIONE_CONGIUNTA), 0);
    EXPECT_EQ(pds::intero(altrui.data(), ba::BA_NUMERO_POSIZIONE), 3);

    // No other data, or no joint-company archive: the payslip is not left to anyone.
    std::string semplice = aggiungiBusta(2024, 5, 'B', 3, "Z1", 3);
    EXPECT_EQ(fnIsAziendaCongiuntaAltroReferente(parametri_.data(), semplice.data()), 0);
    // The archive is released first so that no open handle still refers to the files when they are
    // deleted. Both files go, and the rule must then answer 0 instead of failing.
    isam::rilasciaArchivio(CONGIUNTE);
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(env::percorsoReale(CONGIUNTE) + estensione);
    EXPECT_EQ(fnIsAziendaCongiuntaAltroReferente(parametri_.data(), propria.data()), 0);
}

}  // namespace
}  // namespace kal::filing
