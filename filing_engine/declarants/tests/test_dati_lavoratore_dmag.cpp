// The agricultural worker record around its pay elements: special exemption rows, section flags,
// the running excess total and the termination payslip rewrite.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/declarants/dati_lavoratore_dmag.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;
namespace par = pds::parametri;

constexpr const char* POSIZIONE = "1111111111";
constexpr const char* ROSSI = "RSSMRA80A01H501Z";
constexpr const char* EXDMAG = "/usr/lav/0001/exdmag";

Dec d(const char* t) {
    return *Dec::daTesto(t);
}

struct Riga {
    int numero;
    char tipo;
    char speciale;
    Dec paga;
    Dec giorni;
    int32_t assunzione;
};

class DatiLavoratoreDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("exdmag", EXDMAG);
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        parametri.assign(2048, '\0');
        pds::setIntero(parametri.data(), par::PAR_ANNO, 2024);
        pds::setIntero(parametri.data(), par::PAR_MESE, 3);
        pds::setIntero(parametri.data(), par::PAR_AZIENDA, 1);
        lavoratore = kal::testing::CostruttoreRecord("mtele")
                         .testo("MT_TIPO", "MC")
                         .intero("MT_MESE", 3)
                         .intero("MT_ANNO", 2024)
                         .testo("MT_POSIZIONE", POSIZIONE)
                         .testo("MT_LAVORATORE", ROSSI)
                         .intero("MT_PROGRESSIVO", 1)
                         .dati();
        busta.assign(2048, '\0');
        pds::setTesto(busta.data(), bu::BU_TIPO, "B");
        pds::setTesto(busta.data(), bu::BU_GENERE, "B");
        pds::setData(busta.data(), bu::BU_DATA_ASSUNZIONE, assunto);
    }

    // A pay element row of the worker record (progressive 1) of a month.
    std::string riga(int numero, char tipo, int32_t assunzione, char speciale = ' ', int mese = 3,
                     const char* codice = "  ") {
        std::string r = kal::testing::CostruttoreRecord("exdmag")
                            .intero("EXD_ANNO", 2024)
                            .intero("EXD_MESE", mese)
                            .testo("EXD_POSIZIONE", POSIZIONE)
                            .testo("EXD_LAVORATORE", ROSSI)
                            .intero("EXD_PROGRESSIVO", 1)
                            .intero("EXD_PROGRESSIVO_2", numero)
                            .testo("EXD_LETTERA", std::string(1, tipo))
                            .byte(77, std::string(1, speciale))
                            .byte(87, codice)
                            .dati();
        core::salvaInt32(r.data() + 60, assunzione);
        campi::salvaDecimale(r.data(), 47, d("1500"));
        campi::salvaDecimale(r.data(), 92, d("22"));
        campi::salvaDecimale(r.data(), 209, d("14"));
        return r;
    }
    void aggiungi(const std::string& r) { ASSERT_EQ(kal::testing::aggiungiRecord(EXDMAG, r), 0); }

    std::vector<Riga> righe() {
        std::vector<Riga> esito;
        isam::ArchivioAperto a(EXDMAG, 'r', 'm');
        std::vector<char> b(static_cast<std::size_t>(a.lunghezzaRecord()));
        for (int rc = a.leggiPrimo(b); rc == 0; rc = a.leggiSuccessivo(b))
            esito.push_back({campi::intero(b.data(), 32), b[44], b[77],
                             campi::decimale(b.data(), 47), campi::decimale(b.data(), 92),
                             core::caricaInt32(b.data() + 60)});
        return esito;
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string parametri, lavoratore, busta;
    const int32_t assunto = core::numeroGiorno(2024, 2, 1);
    const int32_t assuntoPrima = core::numeroGiorno(2023, 5, 1);
};

// Rows 1 to 3 with a base row "O" of the payslip's hiring and the item 10465 alone: one row "7"
// that copies the base row without days, pay or monthly pays, numbered two past the highest.
TEST_F(DatiLavoratoreDmag, RigaEsoneroNumerataDuePiuDellUltima) {
    aggiungi(riga(1, 'M', assunto));
    aggiungi(riga(2, 'O', assunto));
    aggiungi(riga(3, 'W', assuntoPrima));
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), d("50"),
                                    Dec{}, Dec{}),
              1);
    const auto r = righe();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3].numero, 5);
    EXPECT_EQ(r[3].tipo, 'O');
    EXPECT_EQ(r[3].speciale, '7');
    EXPECT_TRUE(r[3].paga.zero());
    EXPECT_TRUE(r[3].giorni.zero());
    EXPECT_EQ(r[3].assunzione, assunto);
}

// A row "7" of an earlier hiring is deleted and a new one written on the current base row; a
// row "7" of the same hiring stays and no second one is written.
TEST_F(DatiLavoratoreDmag, RigaEsoneroDiAssunzionePrecedenteSostituita) {
    aggiungi(riga(1, 'O', assunto));
    aggiungi(riga(2, 'O', assuntoPrima, '7'));
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), d("50"),
                                    Dec{}, Dec{}),
              1);
    auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].numero, 1);
    EXPECT_EQ(r[1].numero, 3);
    EXPECT_EQ(r[1].speciale, '7');
    EXPECT_EQ(r[1].assunzione, assunto);

    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), d("50"),
                                    Dec{}, Dec{}),
              1);
    EXPECT_EQ(righe().size(), 2u);
}

// With the 10466 total the row "7" is not written; without an exempted amount from the payslip
// no row "8" is written either. Without a base row of the payslip's hiring nothing is written.
TEST_F(DatiLavoratoreDmag, SenzaImportoOSenzaRigaBaseNienteScritto) {
    aggiungi(riga(1, 'O', assunto));
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), d("50"),
                                    d("20"), Dec{}),
              1);
    EXPECT_EQ(righe().size(), 1u);

    pds::setData(busta.data(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2024, 3, 1));
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), d("50"),
                                    Dec{}, Dec{}),
              0);
    EXPECT_EQ(righe().size(), 1u);
}

TEST_F(DatiLavoratoreDmag, ArchivioElementiMancante) {
    std::filesystem::remove_all(radice.cartellaDati("/usr/lav/0001"));
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/exdmag");
    EXPECT_EQ(fnRigheSpecialiCodici(parametri.c_str(), lavoratore.c_str(), busta.c_str(), d("50"),
                                    Dec{}, Dec{}),
              -1);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/exdmag");
    EXPECT_EQ(fnEsisteElementoRecordMC(1, lavoratore.c_str()), -1);
}

// Flags 0 to 2 always; 4, 5 and 6 only from the data they stand for.
TEST_F(DatiLavoratoreDmag, IndicatoriSezioni) {
    std::string vuoto(2048, ' ');
    std::memcpy(vuoto.data(), lavoratore.data(), 34);
    std::memset(vuoto.data() + 16, ' ', 16);
    for (int o : {190, 197})
        campi::salvaDecimale(vuoto.data(), o, Dec{});
    std::string indicatori(LUNGHEZZA_INDICATORI_SEZIONI, ' ');
    sbSezioniCompilateMC(1, vuoto.c_str(), indicatori.data());
    EXPECT_EQ(indicatori.substr(0, 8), "SSS     ");

    struct Caso {
        int offset;
        const char* valore;
        int indicatore;
    };
    for (const Caso& c : {Caso{137, "S", 5},
                          {34, "ROSSI", 5},
                          {297, "UL1", 5},
                          {126, "P", 4},
                          {139, "1", 4},
                          {150, "AZIENDA", 4},
                          {140, "CIDA1", 4}}) {
        std::string r = vuoto;
        r.replace(static_cast<std::size_t>(c.offset), std::strlen(c.valore), c.valore);
        std::string i(LUNGHEZZA_INDICATORI_SEZIONI, ' ');
        sbSezioniCompilateMC(1, r.c_str(), i.data());
        EXPECT_EQ(i[static_cast<std::size_t>(c.indicatore)], 'S') << c.offset;
        EXPECT_EQ(i[static_cast<std::size_t>(9 - c.indicatore)], ' ') << c.offset;
        EXPECT_EQ(i[6], ' ') << c.offset;
    }
    std::string r = vuoto;
    campi::salvaDecimale(r.data(), 197, d("10"));
    std::string i(LUNGHEZZA_INDICATORI_SEZIONI, ' ');
    sbSezioniCompilateMC(1, r.c_str(), i.data());
    EXPECT_EQ(i[5], 'S');

    aggiungi(riga(1, 'O', assunto));
    EXPECT_EQ(fnEsisteElementoRecordMC(1, lavoratore.c_str()), 1);
    sbSezioniCompilateMC(1, lavoratore.c_str(), i.data());
    EXPECT_EQ(i[6], 'S');
    std::string altro = lavoratore;
    core::salvaInt16(altro.data() + 32, 2);
    EXPECT_EQ(fnEsisteElementoRecordMC(1, altro.c_str()), 0);
}

// The excess total of the previous month: the last row with the same contribution code; 0 when
// there is none. January reads December of the year before.
TEST_F(DatiLavoratoreDmag, EccedenzeMesePrecedente) {
    auto conEccedenza = [&](std::string r, const char* totale) {
        campi::salvaDecimale(r.data(), 193, d(totale));
        return r;
    };
    aggiungi(conEccedenza(riga(1, 'O', assunto, ' ', 2, "B1"), "100"));
    aggiungi(conEccedenza(riga(2, 'O', assunto, ' ', 2, "B1"), "140"));
    aggiungi(conEccedenza(riga(3, 'O', assunto, ' ', 2, "B2"), "999"));
    char totale[7];
    EXPECT_EQ(fnTotaleEccedenzeMesePrecedente(parametri.c_str(),
                                              riga(1, 'O', assunto, ' ', 3, "B1").c_str(), totale),
              1);
    EXPECT_EQ(campi::decimale(totale, 0), d("140"));
    EXPECT_EQ(fnTotaleEccedenzeMesePrecedente(parametri.c_str(),
                                              riga(1, 'O', assunto, ' ', 3, "B3").c_str(), totale),
              0);
    EXPECT_TRUE(campi::decimale(totale, 0).zero());

    std::string dicembre = conEccedenza(riga(1, 'O', assunto, ' ', 12, "B1"), "75");
    core::salvaInt16(dicembre.data(), 2023);
    aggiungi(dicembre);
    std::string gennaio = riga(1, 'O', assunto, ' ', 1, "B1");
    EXPECT_EQ(fnTotaleEccedenzeMesePrecedente(parametri.c_str(), gennaio.c_str(), totale), 1);
    EXPECT_EQ(campi::decimale(totale, 0), d("75"));
}

// The severance amount moved to a termination payslip, by kind; the payslip is rewritten in
// buste only when the amount is not zero.
TEST_F(DatiLavoratoreDmag, AggiornaBustaCessazione) {
    struct Caso {
        char genere;
        char esclusa;
        const char* tfr956;
        const char* atteso;
    };
    // A = 86 + 900 = 300, B = 1623 + 1428 = 150.
    for (const Caso& c : {Caso{'C', ' ', "380", "80"},
                          {'I', ' ', "900", "150"},
                          {'C', ' ', "250", "0"},
                          {'L', ' ', "0", "150"},
                          {'L', 'S', "0", "0"},
                          {'B', ' ', "900", "0"}}) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2024);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 7);
        *pds::posto(b.data(), bu::BU_GENERE) = c.genere;
        *pds::posto(b.data(), bu::BU_FLAG_780) = c.esclusa;
        pds::setDec(b.data(), bu::BU_TFR_ACCANTONATO, d("200"));
        pds::setDec(b.data(), bu::BU_TFR_LIQUIDATO, d("100"));
        pds::setDec(b.data(), bu::BU_FONDO_1623, d("100"));
        pds::setDec(b.data(), bu::BU_FONDO_1428, d("50"));
        pds::setDec(b.data(), bu::BU_TFR_LORDO, d(c.tfr956));
        pds::setDec(b.data(), bu::BU_1435, d("33"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        char totale[7];
        campi::salvaDecimale(totale, 0, d("10"));
        const bool nonZero = !d(c.atteso).zero();
        EXPECT_EQ(fnAggiornaBustaCessazione(nullptr, b.data(), totale), nonZero ? 1 : 0)
            << c.genere << c.tfr956;
        EXPECT_EQ(campi::decimale(totale, 0), d("10") + d(c.atteso)) << c.genere << c.tfr956;
        if (c.genere != 'B') {
            EXPECT_EQ(pds::dec(b.data(), bu::BU_1435), d(c.atteso));
        }

        isam::ArchivioAperto a("/usr/pag/0001/buste", 'u', 'm');
        std::vector<char> s(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        std::memcpy(s.data(), b.data(), 10);
        ASSERT_EQ(a.leggiEsatto(s), 0);
        EXPECT_EQ(pds::dec(s.data(), bu::BU_1435), nonZero ? d(c.atteso) : d("33"))
            << c.genere << c.tfr956;
        ASSERT_EQ(a.cancella(s), 0);
    }
}

// The month's treasury-fund amounts replace the old ones in the payslip's other data; a payslip
// that keeps the numeric card in step moves the card's totals with them.
TEST_F(DatiLavoratoreDmag, AltriDatiBustaTfr) {
    namespace lf = labor::files;
    for (const char* a : {"abuste", "dip"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    for (char aggiornaScheda : {'S', 'N'}) {
        std::vector<char> scheda(2048, '\0');
        campi::salvaDecimale(scheda.data(), 1379, d("500"));
        campi::salvaDecimale(scheda.data(), 1386, d("1000"));
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 7, lf::MODO_SCRIVI, 1),
                  0);
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, 2024);
        core::salvaInt16(b.data() + 3, 7);
        core::salvaInt16(b.data() + 5, 3);
        b[7] = 'B';
        b[120] = aggiornaScheda;
        std::vector<char> dati(2048, '\0');
        for (auto [o, v] : {std::pair{1679, "30"}, {1651, "20"}, {1609, "100"}, {1602, "50"}})
            campi::salvaDecimale(dati.data(), o, d(v));
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), dati.data(), lf::MODO_SCRIVI, 1), 0);

        sbAggiornaAltriDatiBustaTfr(b.data(), d("200"), d("40"));

        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), dati.data(), lf::MODO_LEGGI, 1), 0);
        EXPECT_TRUE(campi::decimale(dati.data(), 1679).zero());
        EXPECT_TRUE(campi::decimale(dati.data(), 1651).zero());
        EXPECT_EQ(campi::decimale(dati.data(), 1609), d("200"));
        EXPECT_EQ(campi::decimale(dati.data(), 1602), d("40"));
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 7, lf::MODO_LEGGI, 1),
                  0);
        const bool s = aggiornaScheda == 'S';
        EXPECT_EQ(campi::decimale(scheda.data(), 1379), s ? d("470") : d("500"));
        // 1,000 - 100 - 50 + 30 + 20 + 200 + 40
        EXPECT_EQ(campi::decimale(scheda.data(), 1386), s ? d("1140") : d("1000"));
    }

    // A payslip without other data: the card is not touched.
    std::string b(2048, '\0');
    b[0] = 'B';
    core::salvaInt16(b.data() + 1, 2024);
    core::salvaInt16(b.data() + 3, 7);
    core::salvaInt16(b.data() + 5, 4);
    b[7] = 'B';
    b[120] = 'S';
    sbAggiornaAltriDatiBustaTfr(b.data(), d("200"), d("40"));
    std::vector<char> scheda(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 7, lf::MODO_LEGGI, 1), 0);
    EXPECT_EQ(campi::decimale(scheda.data(), 1386), d("1000"));
}

// Of the employee records with the worker's fiscal code, the one of the latest hiring.
TEST_F(DatiLavoratoreDmag, DipendentePiuRecente) {
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
    auto dipendente = [](int numero, const char* codice, int32_t assunzione, int anno = 2024) {
        std::string r(2048, ' ');
        r[1] = 'A';
        core::salvaInt16(r.data() + 2, static_cast<int16_t>(numero));
        core::salvaInt16(r.data() + 1821, static_cast<int16_t>(anno));
        r.replace(60, 16, codice);
        core::salvaInt32(r.data() + 56, assunzione);
        return r;
    };
    const char* verdi = "VRDLGU70B02F205X";
    for (const std::string& r : {dipendente(3, ROSSI, assuntoPrima), dipendente(8, ROSSI, assunto),
                                 dipendente(9, ROSSI, core::numeroGiorno(2025, 1, 1), 2023),
                                 dipendente(5, verdi, core::numeroGiorno(2024, 3, 1))})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", r), 0);
    EXPECT_EQ(fnCodiceDipendentePiuRecente(parametri.c_str(), dipendente(1, ROSSI, 0).c_str()), 8);
    EXPECT_EQ(fnCodiceDipendentePiuRecente(parametri.c_str(),
                                           dipendente(1, "BNCLCU60A01L219X", 0).c_str()),
              0);
}

// The previous year's accruals: the card's amounts less the advances, and the revaluation less
// the share that the year's "I" payslips settled.
TEST_F(DatiLavoratoreDmag, AccantonamentiAnnoPrecedente) {
    namespace lf = labor::files;
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
    std::string azienda(2048, ' ');
    core::salvaInt16(azienda.data() + 1, 1);
    char primo[7], secondo[7];
    // No card of the year before: both amounts 0.
    sbAccantonamentiAnnoPrecedente(parametri.c_str(), azienda.c_str(), 7, primo, secondo, nullptr);
    EXPECT_TRUE(campi::decimale(primo, 0).zero());

    std::vector<char> scheda(2048, '\0');
    for (auto [o, v] :
         {std::pair{300, "100"}, {945, "50"}, {1379, "25"}, {321, "10"}, {118, "5"}, {307, "1000"}})
        campi::salvaDecimale(scheda.data(), o, d(v));
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2023, 7, lf::MODO_SCRIVI, 1), 0);
    std::vector<char> master(2048, ' ');
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(master.data(), 2023, 7, lf::MODO_SCRIVI, 1),
              0);
    // D = 300 - 100, T = D + 200: half of the 600 due is settled. A "B" payslip settles nothing.
    for (char genere : {'I', 'B'}) {
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, 2023);
        core::salvaInt16(b.data() + 3, 7);
        core::salvaInt16(b.data() + 5, genere == 'I' ? 6 : 5);
        b[7] = genere;
        for (auto [o, v] : {std::pair{942, "300"}, {949, "100"}, {86, "200"}, {956, "600"}})
            campi::salvaDecimale(b.data(), o, d(v));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }
    sbAccantonamentiAnnoPrecedente(parametri.c_str(), azienda.c_str(), 7, primo, secondo, nullptr);
    EXPECT_EQ(campi::decimale(primo, 0), d("160"));
    EXPECT_EQ(campi::decimale(secondo, 0), d("700"));

    master[194] = '3';
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(master.data(), 2023, 7, lf::MODO_SCRIVI, 1),
              0);
    sbAccantonamentiAnnoPrecedente(parametri.c_str(), azienda.c_str(), 7, primo, secondo, nullptr);
    EXPECT_EQ(campi::decimale(primo, 0), d("175"));
}

// March's total excess is February's total for the same contribution code plus March's excess;
// rows coded "G1", "G2" or "BS" keep theirs. Rows of another worker record are left alone.
TEST_F(DatiLavoratoreDmag, RipassoEccedenze) {
    auto conEccedenze = [&](std::string r, const char* mese, const char* totale) {
        campi::salvaDecimale(r.data(), 186, d(mese));
        campi::salvaDecimale(r.data(), 193, d(totale));
        return r;
    };
    aggiungi(conEccedenze(riga(1, 'O', assunto, ' ', 2, "B1"), "40", "100"));
    aggiungi(conEccedenze(riga(1, 'O', assunto, ' ', 3, "B1"), "30", "0"));
    aggiungi(conEccedenze(riga(2, 'O', assunto, ' ', 3, "B2"), "20", "0"));
    aggiungi(conEccedenze(riga(3, 'O', assunto, ' ', 3, "G1"), "10", "55"));
    std::string altroRecord = conEccedenze(riga(1, 'O', assunto, ' ', 3, "B1"), "30", "0");
    core::salvaInt16(altroRecord.data() + 30, 2);
    aggiungi(altroRecord);
    sbRipassoElementiRecordMC(parametri.c_str(), lavoratore.c_str(), nullptr, nullptr);

    std::vector<Dec> totali;
    isam::ArchivioAperto a(EXDMAG, 'r', 'm');
    std::vector<char> b(static_cast<std::size_t>(a.lunghezzaRecord()));
    for (int rc = a.leggiPrimo(b); rc == 0; rc = a.leggiSuccessivo(b))
        totali.push_back(campi::decimale(b.data(), 193));
    ASSERT_EQ(totali.size(), 5u);
    EXPECT_EQ(totali[0], d("100"));  // February
    EXPECT_EQ(totali[1], d("130"));
    EXPECT_EQ(totali[2], d("20"));
    EXPECT_EQ(totali[3], d("55"));
    EXPECT_EQ(totali[4], d("0"));  // the worker's second record
}

// The worker record's data from the payroll; the previous year's accruals in January only, and
// only on the worker's first record of the month.
class DatiRecordMC : public DatiLavoratoreDmag {
  protected:
    void SetUp() override {
        DatiLavoratoreDmag::SetUp();
        namespace lf = labor::files;
        for (const char* a : {"abuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        azienda.assign(2048, ' ');
        core::salvaInt16(azienda.data() + 1, 1);
        dipendente.assign(2048, ' ');
        dipendente[1] = 'A';
        core::salvaInt16(dipendente.data() + 2, 7);
        dipendente.replace(6, 5, "ROSSI");
        dipendente.replace(31, 5, "MARIO");
        dipendente.replace(203, 2, "12");
        supplementare.assign(2048, ' ');
        supplementare.replace(588, 16, "UNILAV0000000001");
        posizione.assign(2048, ' ');
        posizione.replace(27, 2, "AG");
        posizione.replace(546, 10, "CIDA000001");
        core::salvaInt16(busta.data() + 1, 2024);
        core::salvaInt16(busta.data() + 3, 7);
        core::salvaInt16(busta.data() + 5, 1);
        altri.assign(2048, '\0');
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), altri.data(), lf::MODO_SCRIVI, 1),
                  0);
        std::vector<char> scheda(2048, '\0');
        campi::salvaDecimale(scheda.data(), 300, d("100"));
        campi::salvaDecimale(scheda.data(), 307, d("40"));
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2023, 7, lf::MODO_SCRIVI, 1),
                  0);
        std::vector<char> master(2048, ' ');
        ASSERT_EQ(
            lf::fnLAVAccessoAnagraficaDipendentiW32(master.data(), 2023, 7, lf::MODO_SCRIVI, 1), 0);
    }
    std::string recordMC(int mese, int progressivo) {
        std::string r = lavoratore;
        core::salvaInt16(r.data() + 2, static_cast<int16_t>(mese));
        core::salvaInt16(r.data() + 32, static_cast<int16_t>(progressivo));
        for (int o : {190, 197})
            campi::salvaDecimale(r.data(), o, Dec{});
        pds::setIntero(parametri.data(), par::PAR_MESE, mese);
        sbDatiRecordMC(parametri.c_str(), azienda.c_str(), dipendente.c_str(),
                       supplementare.c_str(), busta.c_str(), posizione.c_str(), r.data());
        return r;
    }
    std::string azienda, dipendente, supplementare, posizione, altri;
};

TEST_F(DatiRecordMC, DatiEAccantonamenti) {
    std::string r = recordMC(3, 1);
    EXPECT_EQ(r.substr(34, 25), std::string("ROSSI") + std::string(20, ' '));
    EXPECT_EQ(r.substr(64, 5), "MARIO");
    EXPECT_EQ(r.substr(84, 2), "12");
    EXPECT_EQ(r.substr(126, 11), "PCIDA000001");
    EXPECT_EQ(r[137], 'N');
    EXPECT_EQ(r.substr(215, 2), "AG");
    EXPECT_EQ(r.substr(297, 16), "UNILAV0000000001");
    EXPECT_TRUE(campi::decimale(r.data(), 197).zero());
    EXPECT_TRUE(campi::decimale(r.data(), 190).zero());

    std::string primo = recordMC(1, 1);
    EXPECT_EQ(campi::decimale(primo.data(), 197), d("100"));
    EXPECT_EQ(campi::decimale(primo.data(), 190), d("40"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", primo), 0);
    std::string secondo = recordMC(1, 2);
    EXPECT_TRUE(campi::decimale(secondo.data(), 197).zero());
    EXPECT_TRUE(campi::decimale(secondo.data(), 190).zero());
}

// A payslip of a joint company: the co-employer's CIDA is the joint-company record's own, else
// that of the referent's position.
TEST_F(DatiRecordMC, CidaAziendaCongiunta) {
    namespace lf = labor::files;
    radice.cartellaDati("/usr/lav/base");
    radice.cartellaDati("/usr/pag/base");
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 1;
    chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 5};
    ASSERT_GE(isam::ais_build("/usr/lav/base/azcongiu", 512, 0, &chiave, 1, 'C'), 0);
    kal::testing::creaArchivio("posagr", "/usr/pag/base/posagr");
    auto congiunta = [](int codice, const char* cida, int referente, int posizione) {
        std::string r(512, ' ');
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, static_cast<int16_t>(codice));
        core::salvaInt16(r.data() + 3, 0);
        core::salvaInt16(r.data() + 40, static_cast<int16_t>(referente));
        core::salvaInt16(r.data() + 42, static_cast<int16_t>(posizione));
        r.replace(44, 10, cida);
        return r;
    };
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/lav/base/azcongiu", congiunta(5, "CIDAPROPRI", 2, 0)),
        0);
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/lav/base/azcongiu", congiunta(6, "          ", 2, 3)),
        0);
    std::string pos(2048, ' ');
    pos[0] = 'A';
    core::salvaInt16(pos.data() + 1, 2);
    core::salvaInt16(pos.data() + 3, 3);
    pos.replace(546, 10, "CIDAREFER3");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/posagr", pos), 0);

    for (auto [codice, atteso] : {std::pair{5, "CIDAPROPRI"}, {6, "CIDAREFER3"}}) {
        core::salvaInt16(altri.data() + 496, static_cast<int16_t>(codice));
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), altri.data(), lf::MODO_SCRIVI, 1),
                  0);
        EXPECT_EQ(recordMC(3, 1).substr(287, 10), atteso) << codice;
    }
}

}  // namespace
}  // namespace kal::filing
