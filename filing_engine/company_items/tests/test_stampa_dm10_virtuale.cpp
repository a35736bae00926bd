// The virtual DM10 print of a company: the summary records of a position and the lines that pair
// them, recorded through the print callbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/company_items/stampa_dm10_virtuale.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/base/tqual.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/stampa_dm10vir.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using Eventi = std::vector<std::string>;
using kal::testing::dec;
using kal::testing::importo;
namespace sv = pds::stampa_dm10vir;
namespace par = pds::parametri;
namespace sp = pds::stampa_parametri;
namespace un = pds::unica;
namespace tr = pds::tele_r;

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
    const char* aliquotaFondoSpettacolo = "0";  // tele_r 1448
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
        pds::setTesto(q.data(), pds::tabqu::TQ_CODICE_CONTRIBUTO, "M100");
        pds::setTesto(q.data(), pds::tabqu::TQ_CODICE_CONTRIBUTO_S, "M1SS");
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q);
        for (const char* c : {"M100", "L551"}) {
            std::string r(static_cast<std::size_t>(pds::codm10::tracciato.lunghezza), ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, c);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        std::string inps = kal::testing::CostruttoreRecord("inps")
                               .testo("IN_TIPO", "A")
                               .intero("IN_DITTA", 1)
                               .intero("IN_NUMERO", 1)
                               .testo("IN_CODICE", POSIZIONE)
                               .dati();
        std::memcpy(pds::posto(inps.data(), pds::inps::IN_187), "SEDE INPS ROMA", 14);
        kal::testing::aggiungiRecord("/usr/pag/base/inps", inps);
        // The company's unique master record and the studio's settings.
        const std::string base = radice.cartellaDati("/usr/base");
        archivioBase(base + "/unica", un::tracciato.lunghezza,
                     {pds::parteChiave(un::AUTR), pds::parteChiave(un::AUCODNO)});
        std::string unica(static_cast<std::size_t>(un::tracciato.lunghezza), ' ');
        char* u = unica.data();
        pds::setTesto(u, un::AUTR, "A");
        pds::setIntero(u, un::AUCODNO, 1);
        pds::setTesto(u, un::AUCODFI, "01234567890");
        pds::setTesto(u, un::AU_CAMPO_96, "VIA ROMA 1");
        pds::setTesto(u, un::AU_CAP_131, "00100");
        pds::setTesto(u, un::AU_COMUNE_136, "ROMA");
        pds::setTesto(u, un::AU_SEDE_161, "RM");
        kal::testing::aggiungiRecord("/usr/base/unica", unica);
        namespace st = pds::studio;
        archivioBase(base + "/studio", 512, {pds::parteChiave(st::ST_PROCEDURA)});
        std::string studio(512, ' ');
        pds::setTesto(studio.data(), st::ST_PROCEDURA, "pagh");
        kal::testing::aggiungiRecord("/usr/base/studio", studio);
        namespace tq = pds::tqual;
        archivioBase(base + "/tqual", 128,
                     {pds::parteChiave(tq::TQL_TIPO), pds::parteChiave(tq::TQL_CATEGORIA)});
        std::string tqual(128, ' ');
        pds::setTesto(tqual.data(), tq::TQL_TIPO, "A");
        pds::setTesto(tqual.data(), tq::TQL_CATEGORIA, "Q");
        pds::setTesto(tqual.data(), tq::TQL_DESCRIZIONE, "APPRENDISTI QUALIFICATI");
        kal::testing::aggiungiRecord("/usr/base/tqual", tqual);

        handle = {
            core::registraHandle<CallbackStampa>(&c0), core::registraHandle<CallbackStampa>(&c1),
            core::registraHandle<CallbackStampa>(&c2), core::registraHandle<CallbackStampa>(&c3),
            core::registraHandle<CallbackRecordStampa>(&c4)};
        for (int s = 0; s < 5; ++s)
            pds::setIntero(stampa.data(), sp::SP_CALLBACK,
                           static_cast<int32_t>(handle[static_cast<std::size_t>(s)]), s);
        char* o = pds::posto(stampa.data(), sp::SP_OPZIONI);
        pds::setIntero(o, par::PAR_ANNO, 2024);
        pds::setIntero(o, par::PAR_MESE, 9);
        pds::setIntero(o, par::PAR_AZIENDA, 1);
        pds::setTesto(o, par::PAR_FILTRO_POSIZIONE, "");
        pds::setTesto(stampa.data(), sp::SP_CODICE_LAVORO, "DM10");
        azienda = std::string(static_cast<std::size_t>(pds::ditte::tracciato.lunghezza), ' ');
        pds::setTesto(azienda.data(), pds::ditte::DT_RAGIONE_SOCIALE, "ALFA SRL");
        pds::setTesto(azienda.data(), pds::ditte::DT_INTESTAZIONE, "C.A.P");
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
                            .intero("MT_QUALIFICA", l.qualifica)
                            .testo("MT_TIPO_LAVORATORE", std::string(1, l.categoria))
                            .dati();
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele", m);
        std::string r(static_cast<std::size_t>(tr::tracciato.lunghezza), '\0');
        char* t = r.data();
        std::memcpy(t, m.data(), static_cast<std::size_t>(pds::mtele::MT_PROGRESSIVO.fine()));
        pds::setTesto(t, tr::TR_TIPO, "RC");
        pds::setIntero(t, tr::TR_PROGRESSIVO_2, 1);
        pds::setDec(t, tr::TR_IMPONIBILE, dec(l.imponibile));
        pds::setIntero(t, tr::TR_GIORNI_RETRIBUITI, l.giorni);
        pds::setDec(t, tr::TR_CONTRIBUTO, dec(l.contributo));
        pds::setDec(t, tr::TR_ALIQUOTA, dec(l.aliquota));
        pds::setDec(t, tr::TR_IMPORTO_ULTERIORE_BUSTA, dec("0"));
        pds::setDec(t, tr::TR_ALIQUOTA_ENTE_SPETTACOLO, dec(l.aliquotaFondoSpettacolo));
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
        namespace ril = pds::tele_ril;
        for (std::size_t i = 0; i < dare.size(); ++i) {
            const int k = static_cast<int>(i);
            std::memcpy(pds::posto(r.data(), ril::RIL_CODICE_DEBITO, k), dare[i].first, 4);
            pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, dec(dare[i].second), k);
        }
        for (std::size_t i = 0; i < avere.size(); ++i) {
            const int k = static_cast<int>(i);
            std::memcpy(pds::posto(r.data(), ril::RIL_CODICE, k), avere[i].first, 4);
            pds::setDec(r.data(), ril::RIL_IMPORTO, dec(avere[i].second), k);
        }
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
    }
    // The lines of record type 14 after the heading: "debit code/credit code".
    std::vector<std::string> righe() const {
        std::vector<std::string> v;
        for (std::size_t i = 2; i + 1 < consegnati.size(); ++i) {
            const char* c = consegnati[i].data();
            std::string r = std::string(pds::testo(c, sv::SV_CODICE_DARE)) + "/" +
                            std::string(pds::testo(c, sv::SV_CODICE_AVERE));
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
    lavoratore({"AAAAAA00A00A000I", 1, "23.81", 26, "1000", "238.10"});
    lavoratore({"BBBBBB00B00B000I", 1, "23.81", 20, "800", "190.48"});
    lavoratore({"CCCCCC00C00C000G", 1, "9.19", 10, "500", "45.95"});
    lavoratore({"DDDDDD00D00D000S", 0, "10", 5, "100", "10", 'Q'});
    EXPECT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 1);
    // " -- " sorts before "M100"; within M100 the rates in order.
    EXPECT_EQ(righe(), (std::vector<std::string>{" -- /    ", "M100/    ", "M100/    "}));
    const std::string& altri = consegnati[2];
    EXPECT_EQ(pds::testo(altri.data(), sv::SV_DESCRIZIONE_DARE).substr(0, 15), "Altri codici DM");
    const char* doppio = consegnati[4].data();
    EXPECT_EQ(pds::intero(doppio, sv::SV_LAVORATORI), 2);
    EXPECT_EQ(pds::intero(doppio, sv::SV_GIORNI), 46);
    EXPECT_EQ(importo(doppio, sv::SV_IMPONIBILE), "1800.00");
    EXPECT_EQ(importo(doppio, sv::SV_DARE), "428.58");
    EXPECT_EQ(importo(doppio, sv::SV_ALIQUOTA), "23.81");
    const char* totali = consegnati.back().data();
    EXPECT_EQ(pds::intero(totali, sv::SV_TOTALE_LAVORATORI), 4);
    EXPECT_EQ(pds::intero(totali, sv::SV_TOTALE_GIORNI), 61);
    EXPECT_EQ(importo(totali, sv::SV_TOTALE_IMPONIBILE), "2400.00");
    EXPECT_EQ(eventi.back(), "avanza");
    EXPECT_EQ(std::count(eventi.begin(), eventi.end(), "parte1"), 1);
}

// An orchestra player of the entertainment workers' fund: INPS's rates without the pension,
// 3.23 %, and the fund's 33 % beside them. His contribution of 778.96 on 2,150.00 (INPS's 69.45,
// the fund's worker 197.59 and company 511.92) is 36.23 % of the pay, and the line says so.
TEST_F(StampaDm10Virtuale, AliquotaDelLavoratoreDelloSpettacoloConQuellaDelFondo) {
    lavoratore({"DSNMRC94E14H501B", 1, "3.23", 26, "2150", "778.96", ' ', "33"});
    EXPECT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 1);
    ASSERT_EQ(righe(), (std::vector<std::string>{"M100/    "}));
    const char* riga = consegnati[2].data();
    EXPECT_EQ(importo(riga, sv::SV_ALIQUOTA), "36.23");
    EXPECT_EQ(importo(riga, sv::SV_IMPONIBILE), "2150.00");
    EXPECT_EQ(importo(riga, sv::SV_DARE), "778.96");
}

TEST_F(StampaDm10Virtuale, TreDebitiEUnCredito) {
    lavoratore({"AAAAAA00A00A000I", 1, "23.81", 26, "1000", "238.10"});
    lavoratore({"CCCCCC00C00C000G", 1, "9.19", 10, "500", "45.95"});
    // The reconciliation adds a debit code and a credit code; its pay-data lines never arrive.
    riepilogo({{"L551", "40"}, {"11\x01 ", "3"}}, {{"M100", "5"}, {"10\x01 ", "99"}});
    EXPECT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 1);
    // M100 at rate 0 from the reconciliation, then the two rates of the workers.
    EXPECT_EQ(righe(), (std::vector<std::string>{"M100/L551", "M100/    ", "M100/    "}));
    EXPECT_EQ(importo(consegnati[2].data(), sv::SV_AVERE), "40.00");
    EXPECT_EQ(importo(consegnati[2].data(), sv::SV_DARE), "5.00");
    // The heading line carries the address block, the position's office and the company field.
    const char* testa = consegnati[1].data();
    EXPECT_EQ(pds::testo(testa, sv::SV_VIA).substr(0, 10), "VIA ROMA 1");
    EXPECT_EQ(pds::testo(testa, sv::SV_CAP), "00100");
    EXPECT_EQ(pds::testo(testa, sv::SV_COMUNE).substr(0, 4), "ROMA");
    EXPECT_EQ(pds::testo(testa, sv::SV_PROVINCIA), "RM");
    EXPECT_EQ(pds::testo(testa, sv::SV_CODICE_FISCALE).substr(0, 11), "01234567890");
    EXPECT_EQ(pds::testo(testa, sv::SV_POSIZIONE).substr(0, 14), "SEDE INPS ROMA");
    EXPECT_EQ(pds::testo(testa, sv::SV_AZIENDA).substr(0, 5), "C.A.P");
}

TEST_F(StampaDm10Virtuale, SoloCreditiLatoPrincipale) {
    riepilogo({{"L551", "40"}});
    EXPECT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 1);
    EXPECT_EQ(righe(), (std::vector<std::string>{"    /L551"}));
    EXPECT_EQ(importo(consegnati[2].data(), sv::SV_DARE), "0.00");
    EXPECT_EQ(pds::intero(consegnati.back().data(), sv::SV_TOTALE_LAVORATORI), 0);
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
    lista.copy(pds::posto(stampa.data(), sp::SP_LISTA_DITTE), lista.size());
    pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, 1);
    sbStampaDm10Virtuale(stampa.data());
    EXPECT_EQ(righe(), (std::vector<std::string>{"    /L551"}));
    EXPECT_EQ(eventi.back(), "avanza");
}

TEST_F(StampaDm10Virtuale, DescrizioneDellaCategoria) {
    lavoratore({"AAAAAA00A00A000I", 1, "23.81", 26, "1000", "238.10", 'Q'});
    ASSERT_EQ(fnStampaDm10VirtualeAzienda(stampa.data(), azienda.data()), 1);
    EXPECT_EQ(pds::testo(consegnati[2].data(), sv::SV_DESCRIZIONE_DARE), "APPRENDISTI QUALIFIC");
}

}  // namespace
}  // namespace kal::filing
