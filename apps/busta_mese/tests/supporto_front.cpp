#include "apps/busta_mese/tests/supporto_front.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "apps/busta_mese/busta_mese.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/imposta/giorni_notax.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/numerica_prova.hpp"
#include "testing/presenze_prova.hpp"
#include "tools/dati_esempio/anagrafiche_esempio.hpp"

namespace kal::app::prova {

namespace {

std::string leggiTutto(std::FILE* f) {
    std::rewind(f);
    std::string testo;
    char blocco[4096];
    while (const std::size_t n = std::fread(blocco, 1, sizeof blocco, f))
        testo.append(blocco, n);
    return testo;
}

void archivioSeManca(const char* layout, const std::string& percorso) {
    if (!std::filesystem::exists(env::percorsoReale(percorso) + ".dat"))
        kal::testing::creaArchivio(layout, percorso);
    isam::rilasciaArchivio(percorso.c_str());
}

}  // namespace

void scriviSelezione(const std::vector<int>& codici) {
    const std::string percorso = env::KalGetEnv32("HOME") + "/calccc_seldip";
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (const int c : codici) {
        const unsigned char b[4] = {
            static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
            static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 24)};
        std::fwrite(b, 1, 4, f);
    }
    std::fclose(f);
}

Esecuzione eseguiCatturando(const std::function<int()>& operazione) {
    Esecuzione e;
    std::fflush(stdout);
    std::FILE* cattura = std::tmpfile();
    if (cattura == nullptr) return e;
    const int salvato = ::dup(::fileno(stdout));
    ::dup2(::fileno(cattura), ::fileno(stdout));
    ::setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
    e.esito = operazione();
    std::fflush(stdout);
    ::unsetenv("KAL_KALWEBMODE");
    ::dup2(salvato, ::fileno(stdout));
    ::close(salvato);
    e.testo = leggiTutto(cattura);
    std::fclose(cattura);
    return e;
}

std::string bustaMemorizzata(int dipendente, int mese) {
    namespace bu = pds::buste;
    isam::ArchivioAperto buste("/usr/pag/0001/buste", 'r', 'm');
    if (!buste) return {};
    pds::Record chiave(bu::tracciato);
    chiave.setTesto(bu::BU_TIPO, "B");
    chiave.setIntero(bu::BU_ANNO, 2024);
    chiave.setIntero(bu::BU_DIPENDENTE, dipendente);
    chiave.setIntero(bu::BU_MESE, mese);
    chiave.setTesto(bu::BU_GENERE, "B");
    chiave.setIntero(bu::BU_NUMERO, 0);
    std::string b = chiave.immagine();
    return buste.leggiEsatto(b) == 0 ? b : std::string{};
}

void ritoccaBustaMemorizzata(int dipendente, int mese,
                             const std::function<void(char* busta)>& ritocca) {
    std::string b = bustaMemorizzata(dipendente, mese);
    ASSERT_FALSE(b.empty());
    isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'm');
    ASSERT_TRUE(buste);
    ASSERT_EQ(buste.leggiEsatto(b), 0);
    ritocca(b.data());
    ASSERT_EQ(buste.riscrivi(b), 0);
}

std::string altriDatiMemorizzati(int dipendente, int mese,
                                 const std::function<void(char* altriDati)>& ritocca) {
    namespace bu = pds::buste;
    namespace k = pds::chiave_lavoro_busta;
    const std::string busta = bustaMemorizzata(dipendente, mese);
    if (busta.empty()) return {};
    isam::ArchivioAperto abuste("/usr/pag/0001/abuste", 'u', 'm');
    if (!abuste) return {};
    std::string r(static_cast<std::size_t>(abuste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), k::KLB_LETTERA, 'D');
    pds::setIntero(r.data(), k::KLB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
    pds::setIntero(r.data(), k::KLB_DIPENDENTE, pds::intero(busta.data(), bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), k::KLB_MESE, pds::intero(busta.data(), bu::BU_MESE));
    pds::setLettera(r.data(), k::KLB_GENERE, pds::lettera(busta.data(), bu::BU_GENERE));
    pds::setIntero(r.data(), k::KLB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
    if (abuste.leggiEsatto(r) != 0) return {};
    if (ritocca) {
        ritocca(r.data());
        if (abuste.riscrivi(r) != 0) return {};
    }
    return r;
}

void ritoccaDitta(const std::function<void(char* ditta)>& cambia) {
    isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'u', 'm');
    ASSERT_TRUE(ditte);
    std::string d(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
    pds::setLettera(d.data(), pds::ditte::DT_TIPO, 'A');
    pds::setIntero(d.data(), pds::ditte::DT_DITTA, 1);
    ASSERT_EQ(ditte.leggiEsatto(d), 0);
    cambia(d.data());
    ASSERT_EQ(ditte.riscrivi(d), 0);
}

void contestoDaBustaMemorizzata(int dipendente, int mese, std::vector<char>& record,
                                payslip::ContestoBustaPosseduto& contesto) {
    // The context points into the record: it goes before the record is filled again.
    contesto.reset();
    record.assign(payslip::host::DIMENSIONE, '\0');
    ASSERT_TRUE(
        caricaBustaMemorizzataMese(RichiestaBusta{1, dipendente, 2024, mese}, record.data()));
    contesto = payslip::fnNuovoContestoBusta();
    ASSERT_TRUE(contesto);
    ASSERT_NE(payslip::fnCaricaContestoBusta(contesto.get(), record.data()), 0);
    ASSERT_EQ(payslip::fnCaricaTestataBusta(contesto.get(), contesto->altriDatiBusta, 2024, 0), 0);
}

void ritoccaAnagraficaImpiegato(const std::function<void(char* anagrafica)>& cambia) {
    ASSERT_EQ(strumenti::aggiornaAnagraficheDipendenti([&](char* a) {
                  if (pds::intero(a, pds::dip::DIP_NUMERO) == 1) cambia(a);
              }),
              0);
}

RecordArchivi recordAziendaSenzaLog() {
    return recordDittaSenzaLog(1);
}

RecordArchivi recordDitta(
    int ditta,
    const std::function<void(const std::string& archivio, std::string& record)>& maschera) {
    namespace fs = std::filesystem;
    char cartella[32];
    std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d/", ditta);
    RecordArchivi archivi;
    for (const fs::directory_entry& f : fs::directory_iterator(env::percorsoReale(cartella))) {
        if (f.path().extension() != ".dat") continue;
        const std::string nome = f.path().stem().string();
        isam::ArchivioAperto archivio(cartella + nome, 'r', 'm');
        std::multiset<std::string>& righe = archivi[nome];
        if (!archivio) {
            righe.insert("illeggibile");
            continue;
        }
        std::string r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
        for (int rc = archivio.leggiPrimo(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
            std::string copia = r;
            if (maschera) maschera(nome, copia);
            righe.insert(std::move(copia));
        }
    }
    return archivi;
}

RecordArchivi recordDittaSenzaLog(int ditta) {
    RecordArchivi r = recordDitta(ditta, {});
    std::erase_if(r, [](const auto& a) { return a.first.starts_with("bustelog"); });
    return r;
}

RecordArchivi recordAzienda(
    const std::function<void(const std::string& archivio, std::string& record)>& maschera) {
    return recordDitta(1, maschera);
}

std::string diversi(const RecordArchivi& a, const RecordArchivi& b) {
    const std::multiset<std::string> nessuno;
    auto righe = [&](const RecordArchivi& m,
                     const std::string& nome) -> const std::multiset<std::string>& {
        const auto t = m.find(nome);
        return t == m.end() ? nessuno : t->second;
    };
    std::set<std::string> nomi;
    for (const RecordArchivi* m : {&a, &b})
        for (const auto& [nome, r] : *m)
            if (righe(a, nome) != righe(b, nome)) nomi.insert(nome);
    std::string elenco;
    for (const std::string& n : nomi)
        elenco += n + " ";
    return elenco;
}

using testing::progressivo;

int32_t rispondiSi(char*, int32_t azione) {
    return azione == 0 ? 1 : 0;
}

int32_t rispondiConfermando(char* record, int32_t azione) {
    if (azione == payslip::AZIONE_GIORNI_DEDUZIONE && record != nullptr)
        return payslip::leggiParola(payslip::host::parte(record, pds::busta_host::tracciato),
                                    pds::busta_host::BH_ARGOMENTO_1);
    return azione == 0 ? 1 : 0;
}

void preparaDicembreImpiegato() {
    namespace bu = pds::buste;
    namespace nu = pds::numerica;
    // The stored payslips of the year are on the numeric card.
    {
        isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'a');
        ASSERT_TRUE(buste);
        std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        std::vector<std::vector<char>> lette;
        for (int rc = buste.leggiPrimo(r); rc == 0; rc = buste.leggiSuccessivo(r))
            if (pds::intero(r.data(), bu::BU_ANNO) == 2024) lette.push_back(r);
        for (std::vector<char>& b : lette) {
            pds::setLettera(b.data(), bu::BU_AGGIORNA_SCHEDA, 'S');
            ASSERT_EQ(buste.riscrivi(b), 0);
        }
    }
    // The clerk's masters of every year: paid by the month, whatever the calendar's days.
    {
        isam::ArchivioAperto dip("/usr/pag/0001/dip", 'u', 'm');
        ASSERT_TRUE(dip);
        std::vector<char> a(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
        std::vector<std::vector<char>> lette;
        for (int rc = dip.leggiPrimo(a); rc == 0; rc = dip.leggiSuccessivo(a))
            if (pds::lettera(a.data(), pds::dip::DIP_TIPO) == 'A' &&
                pds::intero(a.data(), pds::dip::DIP_NUMERO) == 1)
                lette.push_back(a);
        ASSERT_FALSE(lette.empty());
        for (std::vector<char>& d : lette) {
            pds::setLettera(d.data(), pds::dip::DIP_MODO_RIPROPORZIONE, 'S');
            ASSERT_EQ(dip.riscrivi(d), 0);
        }
    }
    env::impostaCartellaCorrente(env::percorsoReale("/usr/pag/0001"));
    std::vector<char> scheda(2048, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 1,
                                                              labor::files::MODO_LEGGI, 1),
              0);
    pds::setDec(scheda.data(), progressivo("NU_PROGRESSIVO_0090"), *core::Dec::daTesto("23650"));
    pds::setDec(scheda.data(), nu::NU_IMPONIBILE_INPS, *core::Dec::daTesto("23650"));
    pds::setDec(scheda.data(), progressivo("NU_PROGRESSIVO_1162"), *core::Dec::daTesto("1633.61"));
    ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 1,
                                                              labor::files::MODO_SCRIVI, 1),
              0);
}

void scriviTabellaCassaEdile(int codice) {
    namespace tce = pds::tabcae;
    namespace s5 = labor::svc5;
    const auto d = [](const char* t) { return *core::Dec::daTesto(t); };
    pds::Record t(tce::tracciato);
    char* p = t.dati();
    pds::setLettera(p, tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
    pds::setIntero(p, tce::TCE_CODICE, codice);
    pds::setTesto(p, tce::TCE_PROVINCIA, "BG00");
    pds::setDec(p, tce::TCE_PERC_GRATIFICA, d("18.50"));
    pds::setDec(p, tce::TCE_PERC_ACCANTONAMENTO, d("14.20"));
    pds::setDec(p, tce::TCE_PERCENTUALI_MALATTIA, d("8.50"), 0);  // gratuity during sickness
    pds::setTesto(p, tce::TCE_RETFIG_IMPONIBILI, "N  1");
    pds::setLettera(p, tce::TCE_MAGGIORAZIONE, 'S');
    pds::setDec(p, tce::TCE_ALIQUOTE_2, d("2.25"), 0);  // the fund carries rates
    pds::setDec(p, tce::TCE_TOTALI, d("0.375"), 1);     // worker's share exempt from tax
    for (int e = 0; e < tce::VOCI_ASSOGGETTAMENTO; ++e)
        *(p + s5::getSpzAssoggettamentiTabCE_W32(e, 0)) = 'S';
    const auto voce = [p](int v, int campo) { return p + s5::getSpzVersamentiTabCE_W32(v, campo); };
    std::memset(voce(0, 0), ' ', 25);
    std::memcpy(voce(0, 0), "Contributo Cassa Edile", 22);
    d("1.875").salva(voce(0, 1), 7);
    d("0.375").salva(voce(0, 2), 7);
    *voce(0, 21) = 'P';
    *voce(0, 25) = '0';
    *voce(0, 36) = '1';
    *voce(0, 17) = '1';  // both shares bear the 15 % surcharge
    *voce(0, 18) = '1';
    for (int v = 1; v < tce::VOCI_VERSAMENTO; ++v)
        *voce(v, 21) = 'S';
    kal::testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabcae",
                                           std::string(p, static_cast<std::size_t>(t.lunghezza()))),
              0);
}

void contrattoEdile(const std::string& contratto) {
    isam::ArchivioAperto tabco("/usr/pag/base/tabco", 'u', 'm');
    ASSERT_TRUE(tabco);
    std::string r(static_cast<std::size_t>(tabco.lunghezzaRecord()), '\0');
    for (int rc = tabco.leggiPrimo(r); rc == 0; rc = tabco.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), pds::tabco::TC_TIPO) != '1' ||
            pds::testo(r.data(), pds::tabco::TC_CONTRATTO) != contratto)
            continue;
        pds::setLettera(r.data(), pds::tabco::TC_TIPO_MINIMALE, '3');
        ASSERT_EQ(tabco.riscrivi(r), 0);
    }
}

void senzaDetrazioniInScheda() {
    isam::ArchivioAperto dip("/usr/pag/0001/dip", 'u', 'm');
    ASSERT_TRUE(dip);
    std::string scheda(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    pds::setLettera(scheda.data(), pds::numerica::NU_TIPO, 'N');
    pds::setIntero(scheda.data(), pds::numerica::NU_NUMERO, 1);
    pds::setIntero(scheda.data(), pds::numerica::NU_ANNO, 2024);
    ASSERT_EQ(dip.leggiEsatto(scheda), 0);
    pds::setIntero(scheda.data(), pds::numerica::NU_GIORNI_DETRAZIONE, 0);
    pds::setDec(scheda.data(), pds::numerica::NU_DETRAZIONE_LAVORO, core::Dec());
    ASSERT_EQ(dip.riscrivi(scheda), 0);
}

void senzaBustaDiMarzoNeDetrazioni() {
    std::string b = bustaMemorizzata(1, 3);
    {
        isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'm');
        ASSERT_TRUE(buste);
        ASSERT_EQ(buste.leggiEsatto(b), 0);
        ASSERT_EQ(buste.cancella(b), 0);
    }
    {
        // The payslip's record of the month's workforce detail goes with it, as with a deletion.
        namespace bd = pds::busdimd;
        isam::ArchivioAperto dettaglio("/usr/pag/0001/busdimd", 'u', 'm');
        ASSERT_TRUE(dettaglio);
        std::string r(static_cast<std::size_t>(bd::tracciato.lunghezza), '\0');
        *pds::posto(r.data(), bd::BD_TIPO) = 'A';
        pds::setIntero(r.data(), bd::BD_POSIZIONE,
                       pds::intero(b.data(), pds::buste::BU_POSIZIONE_INPS));
        pds::setIntero(r.data(), bd::BD_ANNO, 2024);
        pds::setIntero(r.data(), bd::BD_MESE, 3);
        pds::setIntero(r.data(), bd::BD_DIPENDENTE, 1);
        if (dettaglio.leggiEsatto(r) == 0) {
            ASSERT_EQ(dettaglio.cancella(r), 0);
        }
    }
    senzaDetrazioniInScheda();
}

void operaioEdile(int tabella, const char* reddito,
                  const std::function<void(char* anagrafica)>& ritocca) {
    std::string contratto;
    ASSERT_EQ(strumenti::aggiornaAnagraficheDipendenti([&](char* a) {
                  namespace di = pds::dip;
                  if (pds::intero(a, di::DIP_NUMERO) != 1) return;
                  pds::setIntero(a, di::DIP_TABELLA_CASSA_EDILE, tabella);
                  pds::setLettera(a, di::DIP_USA_REDDITO_PRESUNTO, 'S');
                  pds::setDec(a, di::DIP_REDDITO_PRESUNTO, *core::Dec::daTesto(reddito));
                  if (ritocca) ritocca(a);
                  contratto = std::string(pds::testo(a, di::DIP_CONTRATTO));
              }),
              0);
    ASSERT_NO_FATAL_FAILURE(contrattoEdile(contratto));
    ASSERT_NO_FATAL_FAILURE(scriviTabellaCassaEdile(tabella));
    ASSERT_NO_FATAL_FAILURE(senzaBustaDiMarzoNeDetrazioni());
}

Esecuzione calcolaESalva(int mese, const char* operazione) {
    return eseguiCatturando([&] {
        app::RichiestaBusta r{1, 1, 2024, mese};
        r.operazione = operazione;
        r.salva = true;
        return app::calcolaBustaMese(r, stdout);
    });
}

void presenzeDiMarzoImpiegato() {
    constexpr int ORARIO = 5;
    namespace pr = pds::pres;
    for (const char* a : {"orari", "calenda", "eventi"})
        archivioSeManca(a, std::string("/usr/pag/base/") + a);
    for (const char* a : {"pres", "ripres"})
        archivioSeManca(a, std::string("/usr/pag/0001/") + a);
    char calendario[768];
    ASSERT_EQ(payslip::fnCreaCalendarioStandard(2024, 1, 0, 0, calendario), 0);
    pds::setIntero(calendario, pds::calenda::CA_CODICE, ORARIO);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)),
              0);
    std::string orario(static_cast<std::size_t>(pds::orari::tracciato.lunghezza), '\0');
    pds::setLettera(orario, pds::orari::OR_TIPO, 'A');
    pds::setIntero(orario, pds::orari::OR_CODICE, ORARIO);
    pds::setIntero(orario, pds::orari::OR_CALENDARIO, ORARIO);
    pds::setDec(orario, pds::orari::OR_ORE_EXTRA, core::Dec::daIntero(8));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/orari", orario), 0);
    std::string s(static_cast<std::size_t>(pds::ripres::tracciato.lunghezza), '\0');
    pds::setLettera(s, pds::ripres::RP_TIPO, 'R');
    pds::setIntero(s, pds::ripres::RP_ANNO, 2024);
    pds::setIntero(s, pds::ripres::RP_MESE, 3);
    pds::setIntero(s, pds::ripres::RP_DIPENDENTE, 1);
    pds::setIntero(s, pds::ripres::RP_CODICE_ORARIO, ORARIO);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
    for (int g = 1; g <= 31; ++g) {
        const std::string nome = kal::testing::nomeGiorno(2024, 3, g);
        const bool riposo = nome == "SAB" || nome == "DOM";
        std::string r = kal::testing::giornoPresenze(2024, 3, g, 1);
        pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
        pds::setDec(r, pr::PR_ORE, riposo ? core::Dec{} : core::Dec::daIntero(8));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    ASSERT_NO_FATAL_FAILURE(ritoccaAnagraficaImpiegato(
        [](char* a) { pds::setIntero(a, pds::dip::DIP_CODICE_ORARIO, ORARIO); }));
}

}  // namespace kal::app::prova
