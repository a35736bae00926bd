// The virtual DM10 print of a company: the summary records of a position and the lines that pair
// them, recorded through the print callbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/company_items/stampa_dm10_virtuale.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using Eventi = std::vector<std::string>;
using core::Dec;
namespace dv = dm10vir;

constexpr const char* POSIZIONE = "1111111111";

Eventi eventi;
std::vector<std::string> consegnati;

int32_t slot0(char**, int32_t) {
    eventi.push_back("aree");
    return 0;
}
int32_t slot1(char**, int32_t n) {
    eventi.push_back("sezione" + std::to_string(n));
    return 0;
}
int32_t slot2(char**, int32_t n) {
    eventi.push_back("parte" + std::to_string(n));
    return 0;
}
int32_t slot3(char**, int32_t) {
    eventi.push_back("avanza");
    return 0;
}
int32_t slot4(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    eventi.push_back((dati == nullptr ? "svuota" : "record") + std::to_string(tipo));
    if (dati != nullptr) consegnati.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
CallbackStampa c0 = &slot0, c1 = &slot1, c2 = &slot2, c3 = &slot3;
CallbackRecordStampa c4 = &slot4;

std::string dec7(const char* testo) {
    std::string d(7, '\0');
    campi::salvaDecimale(d.data(), 0, *Dec::daTesto(testo));
    return d;
}
std::string importo(const std::string& r, int offset) {
    return campi::decimale(r.data(), offset).testo(2);
}

// An archive of the base area built with one key of character and integer parts.
void archivioBase(const std::string& percorso, int lunghezza,
                  std::initializer_list<isam::ParteChiave> parti) {
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = static_cast<int16_t>(parti.size());
    std::copy(parti.begin(), parti.end(), chiave.parti);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), lunghezza, 0, &chiave, 1, 'C'), 0);
}

struct Lavoratore {
    const char* codiceFiscale;
    int qualifica;
    const char* aliquota;
    int giorni;
    const char* imponibile;
    const char* contributo;
    char categoria = ' ';
};

class StampaDm10Virtuale : public ::testing::Test {
  protected:
    StampaDm10Virtuale() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        consegnati.clear();
        for (const char* c :
             {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/sub/base", "/usr/base"})
            radice.cartellaDati(c);
        for (const char* a : {"mtele", "tele_r", "tele_ril", "tsub_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        std::string q = kal::testing::CostruttoreRecord("tabqu")
                            .testo("TQ_TIPO", "2")
                            .intero("TQ_CODICE", 1)
                            .dati();
        q.replace(1797, 4, "M100");
        q.replace(65, 4, "M1SS");
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q);
        for (const char* c : {"M100", "L551"}) {
            std::string r(512, ' ');
            r.replace(0, 4, c);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        kal::testing::aggiungiRecord("/usr/pag/base/inps", kal::testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .byte(187, "SEDE INPS ROMA")
                                                               .dati());
        // The company's unique master record and the studio's settings.
        const std::string base = radice.cartellaDati("/usr/base");
        archivioBase(base + "/unica", 2048,
                     {{isam::PARTE_CARATTERI, 0, 1}, {isam::PARTE_INTERO, 1, 2}});
        std::string unica(2048, ' ');
        unica[0] = 'A';
        core::salvaInt16(unica.data() + 1, 1);
        unica.replace(3, 16, "01234567890     ");
        unica.replace(96, 13, "VIA ROMA 1   ");
        unica.replace(131, 5, "00100");
        unica.replace(136, 4, "ROMA");
        unica.replace(161, 2, "RM");
        kal::testing::aggiungiRecord("/usr/base/unica", unica);
        archivioBase(base + "/studio", 512, {{isam::PARTE_CARATTERI, 0, 4}});
        std::string studio(512, ' ');
        studio.replace(0, 4, "pagh");
        kal::testing::aggiungiRecord("/usr/base/studio", studio);
        archivioBase(base + "/tqual", 128, {{isam::PARTE_CARATTERI, 0, 2}});
        std::string tqual(128, ' ');
        tqual.replace(0, 2, "AQ");
        tqual.replace(2, 24, "APPRENDISTI QUALIFICATI ");
        kal::testing::aggiungiRecord("/usr/base/tqual", tqual);

        handle = {
            core::registraHandle<CallbackStampa>(&c0), core::registraHandle<CallbackStampa>(&c1),
            core::registraHandle<CallbackStampa>(&c2), core::registraHandle<CallbackStampa>(&c3),
            core::registraHandle<CallbackRecordStampa>(&c4)};
        for (int s = 0; s < 5; ++s)
            core::salvaInt32(stampa.data() + STP_CALLBACK + 4 * s,
                             static_cast<int32_t>(handle[static_cast<std::size_t>(s)]));
        char* o = stampa.data() + STP_OPZIONI;
        core::salvaInt16(o + OPZ_ANNO, 2024);
        core::salvaInt16(o + 21, 9);
        core::salvaInt16(o + OPZ_AZIENDA, 1);
        std::memset(o + 471, ' ', 10);
        std::memcpy(stampa.data() + STP_CODICE_LAVORO, "DM10", 4);
        azienda = std::string(2048, ' ');
        azienda.replace(19, 8, "ALFA SRL");
        azienda.replace(96, 5, "C.A.P");
        std::string atele = kal::testing::CostruttoreRecord("atele")
                                .testo("AT_TIPO", "A")
                                .intero("AT_ANNO", 2024)
                                .intero("AT_MESE", 9)
                                .intero("AT_DITTA", 1)
                                .testo("AT_POSIZIONE", POSIZIONE)
                                .dati();
        kal::testing::aggiungiRecord("/usr/lav/base/atele", atele);
    }
    ~StampaDm10Virtuale() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }

    static void lavoratore(const Lavoratore& l) {
        std::string m = kal::testing::CostruttoreRecord("mtele")
                            .testo("MT_TIPO", "DC")
                            .intero("MT_MESE", 9)
                            .intero("MT_ANNO", 2024)
                            .testo("MT_POSIZIONE", POSIZIONE)
                            .testo("MT_LAVORATORE", l.codiceFiscale)
                            .intero("MT_PROGRESSIVO", 1)
                            .dati();
        core::salvaInt16(m.data() + 200, static_cast<int16_t>(l.qualifica));
        m[126] = l.categoria;
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele", m);
        std::string r(2048, '\0');
        r.replace(0, 34, m.substr(0, 34));
        r[0] = 'R';
        core::salvaInt16(r.data() + 34, 1);
        r.replace(82, 7, dec7(l.imponibile));
        core::salvaInt16(r.data() + 89, static_cast<int16_t>(l.giorni));
        r.replace(811, 7, dec7(l.contributo));
        r.replace(1301, 7, dec7(l.aliquota));
        r.replace(1308, 7, dec7("0"));
        r.replace(1448, 7, dec7("0"));
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r);
    }
    static void riepilogo(std::vector<std::pair<const char*, const char*>> avere,
                          std::vector<std::pair<const char*, const char*>> dare = {}) {
        std::string r = kal::testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", 2024)
                            .intero("RIL_MESE", 9)
                            .intero("RIL_NUMERO_POSIZIONE", 1)
                            .intero("RIL_DIPENDENTE", 3)
                            .dati();
        for (std::size_t i = 0; i < dare.size(); ++i) {
            r.replace(13 + 4 * i, 4, dare[i].first, 4);
            r.replace(173 + 7 * i, 7, dec7(dare[i].second));
        }
        for (std::size_t i = 0; i < avere.size(); ++i) {
            r.replace(493 + 4 * i, 4, avere[i].first, 4);
            r.replace(653 + 7 * i, 7, dec7(avere[i].second));
        }
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
    }
    // The lines of record type 14 after the heading: "debit code/credit code".
    std::vector<std::string> righe() const {
        std::vector<std::string> v;
        for (std::size_t i = 2; i + 1 < consegnati.size(); ++i) {
            std::string r = consegnati[i].substr(383, 4) + "/" + consegnati[i].substr(379, 4);
            std::replace(r.begin(), r.end(), '\0', ' ');
            v.push_back(r);
        }
        return v;
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string stampa, azienda;
    std::vector<uint32_t> handle;
};

TEST_F(StampaDm10Virtuale, LavoratoriDelloStessoCodiceEAliquota) {
    lavoratore({"AAAAAA00A00A000A", 1, "23.81", 26, "1000", "238.10"});
    lavoratore({"BBBBBB00B00B000B", 1, "23.81", 20, "800", "190.48"});
    lavoratore({"CCCCCC00C00C000C", 1, "9.19", 10, "500", "45.95"});
    lavoratore({"DDDDDD00D00D000D", 0, "10", 5, "100", "10", 'Q'});
    EXPECT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 1);
    // " -- " sorts before "M100"; within M100 the rates in order.
    EXPECT_EQ(righe(), (std::vector<std::string>{" -- /    ", "M100/    ", "M100/    "}));
    const std::string& altri = consegnati[2];
    EXPECT_EQ(altri.substr(412, 15), "Altri codici DM");
    const std::string& doppio = consegnati[4];
    EXPECT_EQ(core::caricaInt16(doppio.data() + 228), 2);
    EXPECT_EQ(core::caricaInt16(doppio.data() + 230), 46);
    EXPECT_EQ(importo(doppio, 239), "1800.00");
    EXPECT_EQ(importo(doppio, 154), "428.58");
    EXPECT_EQ(importo(doppio, 232), "23.81");
    const std::string& totali = consegnati.back();
    EXPECT_EQ(core::caricaInt16(totali.data() + 437), 4);
    EXPECT_EQ(core::caricaInt16(totali.data() + 439), 61);
    EXPECT_EQ(importo(totali, 441), "2400.00");
    EXPECT_EQ(eventi.back(), "avanza");
    EXPECT_EQ(std::count(eventi.begin(), eventi.end(), "parte1"), 1);
}

TEST_F(StampaDm10Virtuale, TreDebitiEUnCredito) {
    lavoratore({"AAAAAA00A00A000A", 1, "23.81", 26, "1000", "238.10"});
    lavoratore({"CCCCCC00C00C000C", 1, "9.19", 10, "500", "45.95"});
    // The reconciliation adds a debit code and a credit code; its pay-data lines never arrive.
    riepilogo({{"L551", "40"}, {"11\x01 ", "3"}}, {{"M100", "5"}, {"10\x01 ", "99"}});
    EXPECT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 1);
    // M100 at rate 0 from the reconciliation, then the two rates of the workers.
    EXPECT_EQ(righe(), (std::vector<std::string>{"M100/L551", "M100/    ", "M100/    "}));
    EXPECT_EQ(importo(consegnati[2], 161), "40.00");
    EXPECT_EQ(importo(consegnati[2], 154), "5.00");
    // The heading line carries the address block, the position's office and the company field.
    const std::string& testa = consegnati[1];
    EXPECT_EQ(testa.substr(276, 10), "VIA ROMA 1");
    EXPECT_EQ(testa.substr(311, 5), "00100");
    EXPECT_EQ(testa.substr(316, 4), "ROMA");
    EXPECT_EQ(testa.substr(341, 2), "RM");
    EXPECT_EQ(testa.substr(363, 11), "01234567890");
    EXPECT_EQ(testa.substr(343, 14), "SEDE INPS ROMA");
    EXPECT_EQ(testa.substr(246, 5), "C.A.P");
}

TEST_F(StampaDm10Virtuale, SoloCreditiLatoPrincipale) {
    riepilogo({{"L551", "40"}});
    EXPECT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 1);
    EXPECT_EQ(righe(), (std::vector<std::string>{"    /L551"}));
    EXPECT_EQ(importo(consegnati[2], 154), "0.00");
    EXPECT_EQ(core::caricaInt16(consegnati.back().data() + 437), 0);
}

TEST_F(StampaDm10Virtuale, PosizioneSenzaRigheNonSiStampa) {
    EXPECT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 0);
    EXPECT_EQ(eventi, Eventi{"svuota3"});
}

TEST_F(StampaDm10Virtuale, LaStampaDelleDitteSelezionate) {
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    kal::testing::aggiungiRecord("/usr/pag/base/ditte", kal::testing::CostruttoreRecord("ditte")
                                                            .testo("DT_TIPO", "A")
                                                            .intero("DT_DITTA", 1)
                                                            .dati());
    riepilogo({{"L551", "40"}});
    const std::string lista = radice.home() + "/ditte.sel";
    std::ofstream(lista) << "1\n";
    lista.copy(stampa.data() + STP_LISTA_DITTE, lista.size());
    core::salvaInt32(stampa.data() + STP_NUMERO_DITTE, 1);
    sbStampaDm10Virtuale(stampa.data());
    EXPECT_EQ(righe(), (std::vector<std::string>{"    /L551"}));
    EXPECT_EQ(eventi.back(), "avanza");
}

TEST_F(StampaDm10Virtuale, DescrizioneDellaCategoria) {
    lavoratore({"AAAAAA00A00A000A", 1, "23.81", 26, "1000", "238.10", 'Q'});
    ASSERT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 1);
    EXPECT_EQ(consegnati[2].substr(412, 20), "APPRENDISTI QUALIFIC");
}

}  // namespace
}  // namespace kal::filing
