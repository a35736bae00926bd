#include "payslip_engine/contributi/recupero_esonero_2022.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/aziende_installazione.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "payslip_engine/contributi/recupero_esonero_luglio_2022.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "payslip_engine/testata/fasce_settore.hpp"
#include "platform/base/file.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/requisito_occupazionale_cigs.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace is = pds::idsett;
namespace tq = pds::tabqu;
using core::Dec;

constexpr int ANNO = 2022;
constexpr int CAUSALI[] = {10500, 10501, 10502, 10503};
constexpr int CAUSALI_BIS[] = {10504, 10505, 10506, 10507};
constexpr int CAMPI[] = {377, 378, 379, 380};
constexpr int CAMPI_BIS[] = {382, 383, 384, 385};
constexpr int CAUSALE_OTTOBRE = 10509;

Dec d(const char* t) {
    return Dec::daTesto(t).value_or(Dec{});
}

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg x{};
    return fnLogArgTesto(&x, t);
}

std::string percorsoAzienda(int azienda, const char* archivio) {
    char p[64];
    std::snprintf(p, sizeof p, "/usr/pag/%04d/%s", azienda, archivio);
    return p;
}

// The item of the pair of rates (a due from July 2022, b paid): the four pairs that the
// exemption's rates of 0.09 and 0.30 make; -1 for any other pair.
int indiceCoppia(Dec a, Dec b) {
    const Dec r009 = d("0.09"), r030 = d("0.30");
    if (a == r009 && b == r030) return 0;
    if (a.zero() && b == r030) return 1;
    if (a == r009 && b.zero()) return 2;
    if (a == r030 && b.zero()) return 3;
    return -1;
}

int causaleDaCoppia(const char* a, const char* b, int* causale, int* campo, const int* causali,
                    const int* campi) {
    const int i = indiceCoppia(Dec::carica(a, 7), Dec::carica(b, 7));
    if (i < 0) return 0;
    if (causale != nullptr) *causale = causali[i];
    if (campo != nullptr) *campo = campi[i];
    return 1;
}

// The qualification row of a payslip valid at its date.
bool qualificaPeriodo(const char* busta, char* record) {
    std::memset(record, 0, DIMENSIONE_RECORD);
    pds::setData(record, tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    return fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), 1, '2', "/usr/pag/base/tabqu",
                               record, 0) == 1;
}

bool elencata(const char* qualifica) {
    const std::string_view classe = pds::testo(qualifica, tq::TQ_70);
    const std::string_view tipo = pds::testo(qualifica, tq::TQ_CLASSE);
    return classe == "A1" || classe == "A2" || tipo == "W " || tipo == "R " || tipo == "C " ||
           tipo == "D ";
}

// The apprentices and the qualification types W, R, C and D.
int fnQualificaClasseA1A2TipoWRCD(const char* busta) {
    std::vector<char> q(DIMENSIONE_RECORD, '\0');
    return qualificaPeriodo(busta, q.data()) && elencata(q.data()) ? 1 : 0;
}

// The rate paid: the employee's further rate with the INPS entity's rows of the sector table,
// less the solidarity fund's employee rate; 0.30 when the total is one of the totals of the
// exemption, else zero.
Dec aliquotaPagata(int azienda, const char* s) {
    Dec b = pds::dec(s, bu::BU_ALIQUOTA);
    const int settore = pds::intero(s, bu::BU_SETTORE);
    std::vector<char> tabae(DIMENSIONE_RECORD, '\0');
    if (settore != 0 && labor::svc4::LeggiArchivioLire_Euro(settore, 0, 'A', "/usr/pag/base/tabae",
                                                            tabae.data(), 0) == 1)
        for (int k = 0; k < 12; ++k) {
            char ente[4];
            labor::svc5::fnRimappaCodiceEnteW32(
                pds::posto(tabae.data(), pds::tabae::TB_CODICE_ENTE_MAPPATO, k), ente);
            if (std::string_view(ente, 4) == "0001")
                b += pds::dec(tabae.data(), pds::tabae::TB_ALIQUOTA_LAVORATORE, k);
        }
    std::vector<char> nc(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(s, nc.data(), 1, azienda, 0) ==
        0)
        b -= pds::dec(nc.data(), ab::AB_NC_ALIQUOTA_LAVORATORE);
    for (const char* t : {"6.14", "6.84", "7.54", "9.14", "9.49", "10.19", "10.89"})
        if (b == d(t)) return d("0.30");
    return Dec{};
}

// The rates a (due from 1 July 2022) and b (paid) of a first-half payslip S.
int fnAliquoteEsonero2022(int azienda, const char* s, int c1, int c2, const char* data, char* a,
                          char* b) {
    Dec dovuta;
    if (c1 > 0 && c2 > 0) {
        std::vector<char> el(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        if (labor::files::fnLAVTrovaDecorrenzaW32(c1, c2, data, el.data()) < 0) return 0;
        if (pds::data(el.data(), is::IS_DECORRENZA) != core::numeroGiorno(ANNO, 7, 1)) return 0;
        dovuta = pds::dec(el.data(), is::IS_ALIQUOTA_CIGS_DIPENDENTE);
    } else {
        std::vector<char> q(DIMENSIONE_RECORD, '\0');
        if (!qualificaPeriodo(s, q.data())) return 0;
        dovuta = pds::dec(q.data(), tq::TQ_ALIQUOTA_FONDO);
    }
    dovuta.salva(a, 7);
    aliquotaPagata(azienda, s).salva(b, 7);
    return fnCausaleRecuperoEsonero(a, b, nullptr, nullptr);
}

// The solidarity fund of the payslip in work takes the exemption away unless it is of class 11.
bool fondoNonUndici(int azienda, const char* ditta, const char* busta) {
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    return fnLeggiTabellaFondoSolidarieta(
               azienda, pds::intero(ditta, pds::ditte::DT_FONDO_SOLIDARIETA),
               pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data()) == 1 &&
           pds::testo(fondo.data(), pds::fonsol::FS_TIPO_FONDO) != "11";
}

struct Recupero {
    CalcoloBustaContext* ctx = nullptr;
    int azienda = 0;       // the company of the payslip in work
    int aziendaBuste = 0;  // the company whose payslips are walked
    const char* ditta = nullptr;
    const char* busta = nullptr;  // the payslip in work
    const char* nuovoConguaglio = nullptr;
    int mese = 0;
    bool bis = false;
    char aliquotaRequisito[7] = {};
    Dec totali[4];
};

// The base of a walked record and the payslip whose data stand for it.
bool baseESorgente(const Recupero& r, const char* record, Dec& base, std::vector<char>& sorgente) {
    const char genere = pds::lettera(record, bu::BU_GENERE);
    sorgente.assign(DIMENSIONE_RECORD, '\0');
    if (genere == 'A' || genere == 'B') {
        base = pds::dec(record, bu::BU_IMPONIBILE_CONTRIBUTI);
        std::memcpy(sorgente.data(), record, DIMENSIONE_RECORD);
        return true;
    }
    base = pds::dec(record, bu::BU_IMPORTO_CESSAZIONE);
    if (fnCercaBustaBase(r.aziendaBuste, record, sorgente.data()) > 0) return true;
    sorgente.clear();
    return true;
}

void aggiungiDifferenza(Recupero& r, const char* record, Dec base, const char* x, const char* y,
                        int indice, int campo, const char* etichetta) {
    CalcoloBustaContext* ctx = r.ctx;
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    (void)record;
    calclog::begin_trans_log(binding, campo);
    char b[7] = {}, copia[7] = {}, differenza[7] = {}, contributo[7] = {}, totale[7] = {};
    base.salva(b, 7);
    Dec diff = Dec::carica(x, 7) - Dec::carica(y, 7);
    diff.salva(differenza, 7);
    labor::svc4::fnArrotondLire_EuroW32(differenza, 0, valoriModulo().flagValuta != 0 ? 1 : 0);
    diff = Dec::carica(differenza, 7);
    if (diff < Dec{}) diff = Dec{} - diff;
    diff.salva(differenza, 7);
    movebyte_log(ctx, campo, "&", copia, testoLog(""), b, testoLog("Imponibile INPS"), 7);
    movebyte_log(ctx, campo, "&", contributo, testoLog(""), differenza, testoLog("Contributo"), 7);
    r.totali[indice].salva(totale, 7);
    piu_dec_log(ctx, campo, "@", totale, testoLog(""), differenza, testoLog(etichetta), totale,
                testoLog(""));
    r.totali[indice] = Dec::carica(totale, 7);
    calclog::commit_trans_log(binding, campo);
}

std::string etichettaMese(int mese, const char* record) {
    char nome[32] = {};
    sbNomeMese(mese, nome);
    char t[96];
    std::snprintf(t, sizeof t, "Anno 2022 Mese %s %c%d", nome, pds::lettera(record, bu::BU_GENERE),
                  pds::intero(record, bu::BU_NUMERO));
    return t;
}

int fnRecuperoEsonero2022Busta(char* record, void* dati) {
    Recupero& r = *static_cast<Recupero*>(dati);
    Dec base;
    std::vector<char> s;
    baseESorgente(r, record, base, s);
    if (base.zero()) return 1;
    char a[7] = {}, b[7] = {};
    int forza = -1;
    std::vector<char> nc(2 * DIMENSIONE_RECORD, '\0');
    if (!s.empty() && labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(
                          s.data(), nc.data(), 1, r.aziendaBuste, 0) == 0) {
        int c1 = pds::intero(nc.data(), ab::AB_NC_SETTORE);
        int c2 = pds::intero(nc.data(), ab::AB_NC_FASCIA);
        if (pds::intero(r.busta, bu::BU_MESE) == 10 &&
            pds::intero(r.nuovoConguaglio, ab::AB_NC_SETTORE) == 132) {
            c1 = 132;
            c2 = pds::intero(r.nuovoConguaglio, ab::AB_NC_FASCIA);
        }
        if (c1 != 0 && c2 != 0) {
            labor::svc5::RequisitoOccupazionaleCIGS_fnMediaForzaAziendaleW32(
                r.aziendaBuste, s.data(), nullptr, &forza);
            std::vector<char> el(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
            if (forza >= 1 &&
                labor::files::fnLAVTrovaDecorrenzaW32(c1, c2, pds::posto(s.data(), bu::BU_DATA),
                                                      el.data()) > 0 &&
                (forza < pds::intero(el.data(), is::IS_REQUISITO_MINIMO) ||
                 forza > pds::intero(el.data(), is::IS_REQUISITO_MASSIMO))) {
                std::vector<char> fascia(LUNGHEZZA_RECORD_IDSETT, ' ');
                if (fnCercaFasciaSettoreMedia(c1, c2, forza, fascia.data()) == 1) {
                    c1 = pds::intero(fascia.data(), is::IS_SETTORE);
                    c2 = pds::intero(fascia.data(), is::IS_FASCIA);
                }
            }
        }
        fnAliquoteEsonero2022(r.aziendaBuste, s.data(), c1, c2, pds::posto(r.busta, bu::BU_DATA), a,
                              b);
        if (fondoNonUndici(r.azienda, r.ditta, r.busta)) Dec{}.salva(a, 7);
    }
    if (!s.empty() && fnQualificaClasseA1A2TipoWRCD(s.data()) == 1) return 1;
    char x1[7] = {}, x2[7] = {};
    Dec::dividi(base * Dec::carica(a, 7), Dec::daIntero(100)).salva(x1, 7);
    Dec::dividi(base * Dec::carica(b, 7), Dec::daIntero(100)).salva(x2, 7);
    int causale = 0, campo = 0;
    if (fnCausaleRecuperoEsonero(a, b, &causale, &campo) == 0) return 1;
    std::string etichetta = etichettaMese(r.mese, record);
    if (forza >= 0) etichetta += " Requisito occupaz. " + std::to_string(forza);
    int indice = 0;
    while (CAUSALI[indice] != causale)
        ++indice;
    aggiungiDifferenza(r, record, base, x1, x2, indice, campo, etichetta.c_str());
    return 1;
}

// The rate of a listed qualification's first-half payslip.
void fnAliquotaQualifica2022(const char* s, int c1, int c2, const char* data, char* aliquota) {
    Dec q;
    if (c1 > 0 && c2 > 0) {
        std::vector<char> el(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        if (labor::files::fnLAVTrovaDecorrenzaW32(c1, c2, data, el.data()) >= 0)
            q = pds::dec(el.data(), is::IS_ALIQUOTA_CIGS_DIPENDENTE);
    } else {
        std::vector<char> riga(DIMENSIONE_RECORD, '\0');
        if (qualificaPeriodo(s, riga.data()))
            q = pds::dec(riga.data(), tq::TQ_ALIQUOTA_ESONERO_QUALIFICA);
    }
    q.salva(aliquota, 7);
}

int fnRecuperoEsonero2022BustaBis(char* record, void* dati) {
    Recupero& r = *static_cast<Recupero*>(dati);
    Dec base;
    std::vector<char> s;
    baseESorgente(r, record, base, s);
    if (base.zero()) return 1;
    char q[7] = {};
    if (!s.empty()) {
        std::vector<char> nc(2 * DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(s.data(), nc.data(), 1,
                                                                         r.aziendaBuste, 0) == 0)
            fnAliquotaQualifica2022(s.data(), pds::intero(nc.data(), ab::AB_NC_SETTORE),
                                    pds::intero(nc.data(), ab::AB_NC_FASCIA),
                                    pds::posto(s.data(), bu::BU_DATA), q);
        if (fnQualificaClasseA1A2TipoWRCD(s.data()) == 0) return 1;
    }
    char y1[7] = {}, y2[7] = {};
    Dec::dividi(base * Dec::carica(r.aliquotaRequisito, 7), Dec::daIntero(100)).salva(y1, 7);
    Dec::dividi(base * Dec::carica(q, 7), Dec::daIntero(100)).salva(y2, 7);
    int causale = 0, campo = 0;
    if (fnCausaleRecuperoEsoneroBis(r.aliquotaRequisito, q, &causale, &campo) == 0) return 1;
    int indice = 0;
    while (CAUSALI_BIS[indice] != causale)
        ++indice;
    aggiungiDifferenza(r, record, base, y1, y2, indice, campo,
                       etichettaMese(r.mese, record).c_str());
    return 1;
}

// Whether the month's payslips of kinds A and B of one employment carry any of the four items.
struct Presenza {
    int azienda = 0;
    const int* causali = nullptr;
    bool trovata = false;
};
int fnSommaCausaliRecuperoBusta(char* busta, void* dati) {
    Presenza& p = *static_cast<Presenza*>(dati);
    std::vector<char> causali(2 * DIMENSIONE_RECORD + 52, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, p.azienda,
                                                             0) != 0)
        return 1;
    for (int k = 0; k < pds::cbuste::CB_CODICE.ripetizioni; ++k) {
        const int codice = pds::intero(causali.data(), pds::cbuste::CB_CODICE, k);
        if (codice == 0) break;
        for (int i = 0; i < 4; ++i)
            if (codice == p.causali[i] &&
                !pds::dec(causali.data(), pds::cbuste::CB_IMPORTO, k).zero())
                p.trovata = true;
    }
    return p.trovata ? 2 : 1;
}
bool causaliNelMese(int azienda, int dipendente, int mese, const int* causali) {
    Presenza p;
    p.azienda = azienda;
    p.causali = causali;
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(percorsoAzienda(azienda, "buste").c_str(),
                                                         ANNO, mese, dipendente, "AB", 0, mese, ' ',
                                                         0, 0, fnSommaCausaliRecuperoBusta, &p);
    return p.trovata;
}

int giaEffettuato(int azienda, const char* anagrafica, const char* busta, const int* causali) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::intero(busta, bu::BU_ANNO) != ANNO || (mese != 9 && mese != 10)) return 0;
    const int altro = mese == 9 ? 10 : 9;
    for (const auto& [a, dip] :
         fnPassaggiDirettiAnno(azienda, ANNO, pds::intero(anagrafica, di::DIP_NUMERO)))
        if (causaliNelMese(a, dip, altro, causali)) return 1;
    std::vector<int> rapporti;
    if (!fnRapportiPersonaAnno(azienda, anagrafica, ANNO, rapporti)) return 1;
    for (int dip : rapporti)
        if (causaliNelMese(azienda, dip, altro, causali)) return 1;
    return 0;
}

// The walk of the first half-year over the person's employments; false when the employee
// archive cannot be opened (told).
bool percorriSemestre(Recupero& r, const char* anagrafica, int (*visita)(char*, void*)) {
    std::vector<int> rapporti;
    if (!fnRapportiPersonaAnno(r.aziendaBuste, anagrafica, ANNO, rapporti)) return false;
    for (int m = 1; m <= 6; ++m) {
        r.mese = m;
        for (int dip : rapporti)
            labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
                percorsoAzienda(r.aziendaBuste, "buste").c_str(), ANNO, m, dip, "ABCIL", 0, m, ' ',
                0, 0, visita, &r);
    }
    return true;
}

// The other companies of the installation that keep employees, in code order.
std::vector<int> altreAziende(int corrente) {
    std::vector<int> aziende;
    for (const int azienda : fnAltreAziendeInstallazione(corrente))
        if (base::Exists(percorsoAzienda(azienda, "dip.dat").c_str()) != 0)
            aziende.push_back(azienda);
    return aziende;
}

// The first half-year of the person's employments in each other company; false at the first
// employee archive that cannot be opened (told).
bool percorriSemestreAltreAziende(Recupero& r, const char* anagrafica,
                                  int (*visita)(char*, void*)) {
    for (const int azienda : altreAziende(r.azienda)) {
        r.aziendaBuste = azienda;
        if (!percorriSemestre(r, anagrafica, visita)) return false;
    }
    return true;
}

void impostaVoci(CalcoloBustaContext* ctx, const char* busta, const Recupero& r,
                 const int* causali) {
    for (int i = 0; i < 4; ++i) {
        if (r.totali[i].zero()) continue;
        char q[7] = {}, t[7] = {};
        Dec::daIntero(1).salva(q, 7);
        r.totali[i].salva(t, 7);
        fnImpostaRigaCausaleDaCodice(ctx, busta, causali[i], 'C', q, t, t, 0);
    }
}

// Apprentices of sectors 93-98 and 105-108 with the codes of their band of the reform.
int fnQualificaRequisitoOttobre2022(const char* anagrafica, const char* busta,
                                    const char* nuovoConguaglio) {
    std::vector<char> q(DIMENSIONE_RECORD, '\0');
    pds::setData(q.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    pds::setIntero(q.data(), tq::TQ_NC_SETTORE, pds::intero(nuovoConguaglio, ab::AB_NC_SETTORE));
    pds::setIntero(q.data(), tq::TQ_NC_FASCIA, pds::intero(nuovoConguaglio, ab::AB_NC_FASCIA));
    if (fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), 3, '2', "/usr/pag/base/tabqu",
                            q.data(), 0) != 1)
        return 0;
    const std::string_view classe = pds::testo(q.data(), tq::TQ_70);
    const std::string_view codice = pds::testo(anagrafica, di::DIP_CATEGORIA);
    if ((classe != "A1" && classe != "A2") || (codice != "PB" && codice != "M1")) return 0;
    const int c1 = pds::intero(nuovoConguaglio, ab::AB_NC_SETTORE);
    const int c2 = pds::intero(nuovoConguaglio, ab::AB_NC_FASCIA);
    const auto in = [](int v, std::initializer_list<int> l) {
        for (int e : l)
            if (v == e) return true;
        return false;
    };
    if (in(c1, {93, 95, 96, 105, 106}) && in(c2, {12, 13})) return 1;
    if (in(c1, {94, 107, 108}) && in(c2, {6, 11})) return 1;
    if (c1 == 98 && c2 >= 10 && c2 <= 14) return 1;
    return 0;
}

}  // namespace

int fnCausaleRecuperoEsonero(const char* a, const char* b, int* causale, int* campo) {
    return causaleDaCoppia(a, b, causale, campo, CAUSALI, CAMPI);
}
int fnCausaleRecuperoEsoneroBis(const char* a, const char* b, int* causale, int* campo) {
    return causaleDaCoppia(a, b, causale, campo, CAUSALI_BIS, CAMPI_BIS);
}

int fnBustaEsonero2022Ammessa(int /*azienda*/, const char* anagrafica, const char* busta) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::intero(busta, bu::BU_ANNO) != ANNO || (mese != 9 && mese != 10)) return 0;
    if (pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0)
        return 1;
    if (fnIsBustaSecondaria(busta) == 1 &&
        pds::lettera(anagrafica, di::DIP_CLASSE_LAVORATORE) == '5')
        return 1;
    return fnAggiuntivaDiCessazione(busta, anagrafica) ? 1 : 0;
}

int fnRecuperoEsonero2022GiaEffettuato(int azienda, const char* anagrafica, const char* busta) {
    return giaEffettuato(azienda, anagrafica, busta, CAUSALI);
}
int fnRecuperoEsonero2022GiaEffettuatoBis(int azienda, const char* anagrafica, const char* busta) {
    return giaEffettuato(azienda, anagrafica, busta, CAUSALI_BIS);
}

int fnRequisitoDipendente(int azienda, const char* anagrafica, const char* busta,
                          const char* nuovoConguaglio, char* aliquota) {
    Dec{}.salva(aliquota, 7);
    std::vector<char> c(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
            percorsoAzienda(azienda, "dipc").c_str(), c.data(), pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) != 0)
        return 0;
    int codice = pds::intero(c.data(), pds::dipc::DC_CLASSE);
    if (codice == 0) {
        if (pds::intero(busta, bu::BU_MESE) != 10 ||
            fnQualificaRequisitoOttobre2022(anagrafica, busta, nuovoConguaglio) != 1)
            return 0;
        codice = 11;
    }
    if (codice == 9) return 0;
    if (codice == 2 || codice == 3 || codice == 5 || codice == 7 || codice == 11)
        d("0.30").salva(aliquota, 7);
    else if (codice == 8)
        d("0.09").salva(aliquota, 7);
    return 1;
}

namespace {

// The recovery of the payslip in work: its items' rows and log fields cleared, then, when the
// payslip carries it and the other month has not, the first half-year walked in the company
// (or, for a worker whose contributions the other companies keep, in each other company) and
// the items set. 0, or -1 when an employee archive cannot be opened (told).
int recuperoSemestre(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                     const char* busta, const char* nuovoConguaglio, bool bis, bool altre) {
    const int* causali = bis ? CAUSALI_BIS : CAUSALI;
    const int* campi = bis ? CAMPI_BIS : CAMPI;
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    for (int i = 0; i < 4; ++i) {
        fnRimuoviRigheCodiceCausale(ctx, causali[i]);
        calclog::cancella_campo_log(binding, campi[i]);
    }
    const int azienda = pds::intero(ditta, pds::ditte::DT_DITTA);
    Recupero r;
    if (fnBustaEsonero2022Ammessa(azienda, anagrafica, busta) == 0) return 0;
    if (bis && fnRequisitoDipendente(azienda, anagrafica, busta, nuovoConguaglio,
                                     r.aliquotaRequisito) == 0)
        return 0;
    if (giaEffettuato(azienda, anagrafica, busta, causali) != 0) return 0;
    if (bis && fondoNonUndici(azienda, ditta, busta)) Dec{}.salva(r.aliquotaRequisito, 7);
    r.ctx = ctx;
    r.azienda = azienda;
    r.aziendaBuste = azienda;
    r.ditta = ditta;
    r.busta = busta;
    r.nuovoConguaglio = nuovoConguaglio;
    r.bis = bis;
    const auto visita = bis ? fnRecuperoEsonero2022BustaBis : fnRecuperoEsonero2022Busta;
    if (!(altre ? percorriSemestreAltreAziende(r, anagrafica, visita)
                : percorriSemestre(r, anagrafica, visita)))
        return -1;
    impostaVoci(ctx, busta, r, causali);
    return 0;
}

}  // namespace

int sbRecuperoEsonero2022(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                          const char* busta, const char* /*altriDati*/,
                          const char* nuovoConguaglio) {
    return recuperoSemestre(ctx, ditta, anagrafica, busta, nuovoConguaglio, false, false);
}

int sbRecuperoEsonero2022Bis(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                             const char* busta, const char* /*altriDati*/,
                             const char* nuovoConguaglio) {
    return recuperoSemestre(ctx, ditta, anagrafica, busta, nuovoConguaglio, true, false);
}

int fnRecuperoEsonero2022AltreAziende(CalcoloBustaContext* ctx, const char* ditta,
                                      const char* anagrafica, const char* busta,
                                      const char* nuovoConguaglio, bool bis) {
    return recuperoSemestre(ctx, ditta, anagrafica, busta, nuovoConguaglio, bis, true);
}

void sbCausale10509Ottobre2022(CalcoloBustaContext* ctx, const char* /*ditta*/,
                               const char* anagrafica, const char* busta,
                               const char* /*altriDati*/) {
    if (pds::intero(busta, bu::BU_ANNO) != ANNO || pds::intero(busta, bu::BU_MESE) != 10 ||
        pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0)
        return;
    std::vector<char> f(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            f.data(), pds::intero(anagrafica, di::DIP_ANNO),
            pds::intero(anagrafica, di::DIP_NUMERO), 1, 0) != 0)
        return;
    const Dec importo = pds::dec(f.data(), pds::dipf::DF_IMPORTO_ESONERO_2022);
    if (!(importo > Dec{}) || pds::lettera(f.data(), pds::dipf::DF_PAGATO_ESONERO_2022) == 'S')
        return;
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_OTTOBRE);
    char q[7] = {}, t[7] = {};
    Dec::daIntero(1).salva(q, 7);
    importo.salva(t, 7);
    fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_OTTOBRE, 'C', q, t, t, 0);
}

}  // namespace kal::payslip
