#include "filing_engine/reliefs/decontribuzione_sud_mese.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/ricerche_buste.hpp"
#include "filing_engine/employees/tredicesima_busta.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/voci_m7xx_pendenti.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "filing_engine/reliefs/contributi_aliquota_record.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_archivi_temp.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_netto.hpp"
#include "filing_engine/reliefs/periodo_recupero_2021.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "filing_engine/tfr_funds/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using campi::salvaDecimale;
using core::Dec;
namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace lf = labor::files;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
// Payroll company record.
constexpr int AZ_DECONTRIBUZIONE = 291;
constexpr int AZ_VOCI_TELE_S = 292;
constexpr int AZ_SENZA_TREDICESIMA = 273;
constexpr int AZ_MODO_ALIQUOTE = 275;
constexpr int AZ_BUSTE_MESE_INTERO = 569;
constexpr int AZ_FONDO = 1189;
// Employee: the default worker category.
constexpr int DIP_CATEGORIA = 618;
// Supplementary data of the year: no solidarity fund for the adjustment payslips.
constexpr int SUP_SENZA_FONDO = 439;
// Employee C data: exclusion, relief period and the January 2021 mark.
constexpr int DIPC_ESCLUSO = 1575;
constexpr int DIPC_INIZIO = 1576;
constexpr int DIPC_FINE = 1580;
constexpr int DIPC_GENNAIO_2021 = 1584;
// Payslip.
constexpr int BU_ALIQUOTA = bu::BU_ALIQUOTA.offset;
constexpr int BU_IMPONIBILE_AB = bu::BU_IMPONIBILE_CONTRIBUTI.offset;
constexpr int BU_IMPONIBILE_CIL = bu::BU_437.offset;
constexpr int BU_MODO_ALIQUOTE = bu::BU_1797.offset;
constexpr int BU_INIZIO = bu::BU_PERIODO_INIZIO.offset;
constexpr int BU_FINE = bu::BU_PERIODO_FINE.offset;
constexpr int BU_POSIZIONE_CIL = 10;
// Other payslip data.
constexpr int AD_QUOTA = 1427;
constexpr int AD_CATEGORIA = 508;
// New-adjustment data.
constexpr int NC_ALIQUOTA_FERIE = 1622;
constexpr int NC_ALIQUOTA = 1626;
constexpr int NC_ALIQUOTA_LAVORATORE = 1633;
constexpr int NC_IMPORTO_1640 = 1640;
constexpr int NC_IMPORTO_140 = 370;
constexpr int NC_IMPORTO_050 = 272;
constexpr int NC_NUMERO_050 = 69;
// Qualification work record: the rate and the additional rate.
constexpr int QU_ALIQUOTA = 72;
constexpr int QU_ALIQUOTA_AGGIUNTIVA = 405;
// tele_r.
constexpr int TR_IMPONIBILE = 82;
constexpr int TR_CONTRIBUTO = 811;
constexpr int TR_ALIQUOTA_DATORE = 1301;
constexpr int TR_ALIQUOTA = 1448;
constexpr int TR_PROGRESSIVO = 32;
constexpr int TR_INDICE = 34;
// tele_r2.
constexpr int TR2_CONTRIBUTI = 288;
constexpr int TR2_QUOTA_LAVORATORE = 295;
constexpr int TR2_CONGUAGLIO = 302;
constexpr int TR2_QUALIFICA = 309;
constexpr int TR2_TELE_S = 316;
constexpr int TR2_SGRAVIO = 330;
constexpr int TR2_TASSATO = 337;
constexpr int TR2_ALIQUOTA = 344;
constexpr int TR2_BASE = 435;
constexpr int TR2_BASE_TREDICESIMA = 442;
constexpr int TR2_CONTRIBUTI_TREDICESIMA = 449;
constexpr int TR2_QUOTA_TREDICESIMA = 456;
constexpr int TR2_CONGUAGLIO_TREDICESIMA = 463;
constexpr int TR2_QUALIFICA_TREDICESIMA = 470;
constexpr int TR2_TELE_S_TREDICESIMA = 477;
constexpr int TR2_TREDICESIMA = 491;
constexpr int TR2_ANTICIPO_TREDICESIMA = 498;
constexpr int TR2_505 = 505;
constexpr int TR2_519 = 519;
// tele_p amounts of the month (record 'P').
constexpr int TP_IMPORTI[] = {489, 510, 531};
constexpr int LUNGHEZZA_TELE_P = 4096;
// tele_s items of the worker record.
constexpr int TELE_S_IMPORTO = 109;
// Pay-item record and definitions.
constexpr int VOCI = 40;
constexpr int VOCI_CODICI = 10;
constexpr int VOCI_IMPORTI = 970;
constexpr int CAUSA_CLASSE = 133;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int CODICE_LAYOUT_TABE = 49;
constexpr int TABE_TASSAZIONE_ITMTDT = 394;

Dec importo(const char* campo) {
    return Dec::carica(campo, LD);
}
void aggiungi(char* campo, Dec valore) {
    (importo(campo) + valore).salva(campo, LD);
}
// x % of `base`, unrounded.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}
// x % of `base` as the payroll rounds a percentage.
Dec percentuale(Dec base, Dec aliquota) {
    char b[LD], a[LD], r[LD];
    base.salva(b, LD);
    aliquota.salva(a, LD);
    sbPercentualeArrotondataImporto(b, a, r);
    return Dec::carica(r, LD);
}
// `valore` x `parte` / `intero`; zero without a whole.
Dec inProporzione(Dec valore, Dec parte, Dec tutto) {
    return tutto.zero() ? Dec{} : Dec::dividi(valore * parte, tutto);
}

Dec totaleClasse(const char* voci, const char* classe) {
    Dec totale;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < VOCI; ++i) {
        const int codice = intero(voci, VOCI_CODICI + 2 * i);
        if (codice < 1) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) <= 0)
            continue;
        if (std::memcmp(causa.data() + CAUSA_CLASSE, classe, 6) != 0) continue;
        totale += decimale(voci, VOCI_IMPORTI + LD * i);
    }
    return totale;
}

bool itmtdtTassati() {
    std::vector<char> tabe(LUNGHEZZA_RECORD, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_LAYOUT_TABE, "/usr/pag/base/tabe",
                                               tabe.data(), 1) > 0 &&
           tabe[TABE_TASSAZIONE_ITMTDT] == 'S';
}

// The payslip's period, or its calendar month for a company that pays whole months when no
// reference payslip is given; then whether it meets the relief period.
bool nelPeriodo(const DecontribuzioneSudBuste& c, const char* busta) {
    int32_t inizio = core::caricaInt32(busta + BU_INIZIO);
    int32_t fine = core::caricaInt32(busta + BU_FINE);
    if ((c.recordAzienda != nullptr && c.recordAzienda[AZ_BUSTE_MESE_INTERO] == 'S' &&
         c.busta == nullptr) ||
        inizio == 0 || fine == 0) {
        const int anno = pds::intero(busta, bu::BU_ANNO);
        const int mese = pds::intero(busta, bu::BU_MESE);
        inizio = core::numeroGiorno(anno, mese, 1);
        fine = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    }
    return inizio <= c.finePeriodo && fine >= c.inizioPeriodo;
}

// The renewal items of the worker: pending in the run, already declared in a recomputation.
Dec vociRinnovo(const char* parametri, const char* recordLavoratore, const char* teleR,
                int ricalcolo) {
    char totale[LD];
    Dec{}.salva(totale, LD);
    if (ricalcolo)
        fnTotaleVociTeleRV_NC(aziendaParametri(parametri), annoParametri(parametri),
                              meseParametri(parametri), recordLavoratore + mt::MT_POSIZIONE.offset,
                              recordLavoratore + mt::MT_LAVORATORE.offset,
                              intero(teleR, TR_PROGRESSIVO), intero(teleR, TR_INDICE), totale);
    else
        fnSommaVociM7XXPendenti(parametri, recordLavoratore + mt::MT_LAVORATORE.offset,
                                intero(teleR, TR_PROGRESSIVO), intero(teleR, TR_INDICE), totale);
    return importo(totale);
}

}  // namespace

int fnDecontribuzioneSud_Busta(char* busta, void* dati) {
    auto& c = *static_cast<DecontribuzioneSudBuste*>(dati);
    const int azienda = aziendaParametri(c.parametri);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (fnLeggiPosizioneINPS_Busta(azienda, busta, posizione.data()) <= 0) return 3;

    const char genere = busta[bu::BU_GENERE.offset];
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    const bool conConguaglio =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
    const bool stessoRecord = conConguaglio && fnIsBustaAltroRapportoDenuncia(
                                                   c.parametri, nullptr, c.recordLavoratore, busta,
                                                   conguaglio.data(), posizione.data()) == 0;
    if (c.busta != nullptr) {
        const char genereRif = c.busta[bu::BU_GENERE.offset];
        const int numeroRif = pds::intero(c.busta, bu::BU_NUMERO);
        // A payslip 'B' of the same worker record before the reference takes the whole month.
        if ((genere == 'B' && genereRif == 'A') ||
            (genere == 'B' && genereRif == 'B' && numero < numeroRif)) {
            if (stessoRecord) {
                c.interrompi = 1;
                return 2;
            }
            return 3;
        }
        if (genereRif == 'B' && (genere == 'A' || (genere == 'B' && numero > numeroRif)) &&
            !stessoRecord)
            return 3;
    }

    const bool baseAB = genere == 'A' || genere == 'B';
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    const bool conQualifica =
        fnPreparaDatiQualifica(busta, baseAB && conConguaglio ? conguaglio.data() : nullptr,
                               qualifica.data()) == 1;
    const Dec aliquotaQualifica =
        conQualifica ? decimale(qualifica.data(), QU_ALIQUOTA_AGGIUNTIVA) : Dec{};

    if (baseAB) {
        if (!nelPeriodo(c, busta)) return 1;
        Dec ferie, saldo;
        std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
        const bool conVoci =
            lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) == 0;
        if (conVoci) {
            char campo[LD] = {};
            fnSommaCausaliFeriePermessi(voci.data(), campo);
            ferie = importo(campo);
            sbSaldoCausali10527_10526(c.parametri, busta, voci.data(), campo);
            saldo = importo(campo);
        }
        std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0) {
            aggiungi(c.altriDati, decimale(altri.data(), AD_QUOTA));
            char aliquotaSpettacolo[LD];
            if (c.dipendente != nullptr &&
                fnAliquotaTabae(c.dipendente, busta, altri.data(), aliquotaSpettacolo) == 1)
                aggiungi(c.altriDati, percentuale(ferie, importo(aliquotaSpettacolo)));
        }
        if (conConguaglio) {
            const Dec aliquota = decimale(conguaglio.data(), NC_ALIQUOTA_FERIE);
            aggiungi(c.conguaglio, percentuale(ferie, aliquota) + percentuale(saldo, aliquota) +
                                       decimale(conguaglio.data(), NC_IMPORTO_1640));
        }
        if (genere == 'B' && conVoci && itmtdtTassati())
            aggiungi(c.tassato, totaleClasse(voci.data(), "ITMTDT"));
        if (conQualifica)
            aggiungi(c.qualifica,
                     percentuale(decimale(busta, BU_IMPONIBILE_AB), aliquotaQualifica) +
                         percentuale(ferie, aliquotaQualifica) +
                         percentuale(saldo, aliquotaQualifica));
        return 1;
    }

    // Adjustment payslips: their solidarity-fund share and their qualification's additional rate.
    const Dec base = decimale(busta, BU_IMPONIBILE_CIL);
    if (c.supplementari != nullptr && c.supplementari[SUP_SENZA_FONDO] != 'S' &&
        c.recordAzienda != nullptr) {
        std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        if (fnLeggiFondoSolidarieta(azienda, intero(c.recordAzienda, AZ_FONDO),
                                    intero(busta, BU_POSIZIONE_CIL), fondo.data(), busta) == 1) {
            char aliquota[LD];
            Dec{}.salva(aliquota, LD);
            sbCalcolaAliquoteContributive(busta, c.parametri, aliquota, nullptr, nullptr, nullptr,
                                          fondo.data());
            aggiungi(c.conguaglio, percentuale(base, importo(aliquota)));
        }
    }
    if (conQualifica) aggiungi(c.qualifica, percentuale(base, aliquotaQualifica));
    return 1;
}

void sbDecontribuzioneSudMese(char* parametri, const char* recordAzienda, const char* dipendente,
                              const char* supplementari, const char* busta, const char* altriDati,
                              const char* causali, const char* nuovoConguaglio,
                              const char* qualifica, const char* recordLavoratore,
                              const char* teleR, char* teleR2, int ricalcolo) {
    if (parametri == nullptr || recordAzienda == nullptr || busta == nullptr ||
        recordLavoratore == nullptr || teleR == nullptr || teleR2 == nullptr)
        return;
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    if (recordAzienda[AZ_DECONTRIBUZIONE] != 'S') return;
    if (!ricalcolo && fnPeriodoDopoMeseAzienda(mese, anno, recordAzienda) == 0) return;
    const int numeroDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> dipc(lf::LUNGHEZZA_RECORD_DIPC, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), anno, numeroDipendente,
                                                           lf::MODO_LEGGI, 0) != 0 ||
        dipc[DIPC_ESCLUSO] == 'S' || core::caricaInt32(dipc.data() + DIPC_INIZIO) == 0 ||
        core::caricaInt32(dipc.data() + DIPC_FINE) == 0)
        return;
    if (!ricalcolo && anno == 2021 && mese == 1 && intero(dipc.data(), DIPC_GENNAIO_2021) == 0)
        return;
    if (fnMeseNelPeriodo(mese, anno, dipc.data() + DIPC_INIZIO, dipc.data() + DIPC_FINE) != 1)
        return;

    // The month's payslips.
    DecontribuzioneSudBuste c;
    c.parametri = parametri;
    c.recordAzienda = recordAzienda;
    c.dipendente = dipendente;
    c.supplementari = supplementari;
    c.recordLavoratore = recordLavoratore;
    c.busta = busta;
    c.inizioPeriodo = core::caricaInt32(dipc.data() + DIPC_INIZIO);
    c.finePeriodo = core::caricaInt32(dipc.data() + DIPC_FINE);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), meseBusta,
                                             numeroDipendente, "ABCIL", 0, meseBusta, ' ', 0, 0,
                                             fnDecontribuzioneSud_Busta, &c);
    if (c.interrompi) return;

    // The thirteenth month of December 2020 (or of the recomputed month).
    bool regolaTredicesima = false;
    if (((anno == 2020 && mese == 12) || ricalcolo) && pds::intero(busta, bu::BU_NUMERO) == 0 &&
        recordAzienda[AZ_SENZA_TREDICESIMA] != 'X') {
        regolaTredicesima = true;
        std::vector<char> bustaTredicesima(LUNGHEZZA_RECORD, '\0');
        char tredicesima[LD];
        fnImportoTredicesima(parametri, recordLavoratore, busta, causali, bustaTredicesima.data(),
                             tredicesima);
        salvaDecimale(teleR2, TR2_TREDICESIMA,
                      decimale(teleR2, TR2_TREDICESIMA) + importo(tredicesima));
        std::vector<char> conguaglioTredicesima(LUNGHEZZA_RECORD, '\0');
        if (bustaTredicesima[0] != '\0' &&
            lf::fnLAVAccessoDatiNuovoConguaglioW32(
                bustaTredicesima.data(), conguaglioTredicesima.data(), lf::MODO_LEGGI, 0) == 0) {
            char anticipo[LD];
            fnAnticipoTredicesimaOttDic(dipendente, busta, bustaTredicesima.data(), anticipo);
            salvaDecimale(teleR2, TR2_ANTICIPO_TREDICESIMA,
                          decimale(teleR2, TR2_ANTICIPO_TREDICESIMA) + importo(anticipo));
        }
    }

    // Base and rate of the relief.
    const Dec t = decimale(teleR, TR_IMPONIBILE);
    Dec resto = t - decimale(teleR2, TR2_TREDICESIMA);
    if (resto.segno() < 0) resto = Dec{};
    const Dec anticipo = decimale(teleR2, TR2_ANTICIPO_TREDICESIMA);
    salvaDecimale(teleR2, TR2_BASE, resto + anticipo);
    salvaDecimale(teleR2, TR2_BASE_TREDICESIMA, anticipo);
    const bool aliquoteLavoratore =
        fnTestFlagSS(ricalcolo, recordAzienda[AZ_MODO_ALIQUOTE], busta[BU_MODO_ALIQUOTE]) == 1;
    Dec aliquota = decimale(teleR, TR_ALIQUOTA_DATORE);
    if (aliquoteLavoratore && qualifica != nullptr)
        aliquota = decimale(qualifica, QU_ALIQUOTA) +
                   (nuovoConguaglio != nullptr ? decimale(nuovoConguaglio, NC_ALIQUOTA) : Dec{});
    salvaDecimale(teleR2, TR2_ALIQUOTA, aliquota);

    const Dec base = decimale(teleR2, TR2_BASE);
    const Dec baseTredicesima = decimale(teleR2, TR2_BASE_TREDICESIMA);
    const bool proporzionato = !baseTredicesima.zero() || base != t;
    const Dec ncAliquota =
        nuovoConguaglio != nullptr ? decimale(nuovoConguaglio, NC_ALIQUOTA) : Dec{};
    const Dec ncLavoratore =
        nuovoConguaglio != nullptr ? decimale(nuovoConguaglio, NC_ALIQUOTA_LAVORATORE) : Dec{};
    const Dec aliquotaAggiuntiva =
        qualifica != nullptr ? decimale(qualifica, QU_ALIQUOTA_AGGIUNTIVA) : Dec{};
    char campo[LD];

    // Employer contributions of the month.
    Dec contributi;
    if (proporzionato || !base.zero()) {
        if (aliquoteLavoratore) {
            sbContributiAliquotaRecord(parametri, recordLavoratore, teleR, teleR2, nuovoConguaglio,
                                       campo);
            contributi = importo(campo);
        } else {
            contributi = decimale(teleR, TR_CONTRIBUTO);
            if (!proporzionato) {
                std::vector<char> teleP(LUNGHEZZA_TELE_P, '\0');
                if (fnEsisteRecordTeleP(aziendaParametri(parametri), recordLavoratore,
                                        teleP.data()) == 1)
                    for (int o : TP_IMPORTI)
                        contributi += decimale(teleP.data(), o);
            }
            contributi += vociRinnovo(parametri, recordLavoratore, teleR, ricalcolo);
        }
        if (proporzionato) {
            contributi = arrotondatoValuta(inProporzione(contributi, resto, t));
            if (regolaTredicesima) {
                Dec tredicesima = percento(baseTredicesima, aliquota) +
                                  percento(baseTredicesima, decimale(teleR, TR_ALIQUOTA));
                if (nuovoConguaglio != nullptr) {
                    if (!decimale(nuovoConguaglio, NC_IMPORTO_140).zero())
                        tredicesima += percento(baseTredicesima, *Dec::daTesto("1.40"));
                    if (!decimale(nuovoConguaglio, NC_IMPORTO_050).zero())
                        tredicesima +=
                            percento(baseTredicesima,
                                     *Dec::daTesto("0.50") *
                                         Dec::daIntero(intero(nuovoConguaglio, NC_NUMERO_050)));
                }
                tredicesima = arrotondatoValuta(tredicesima);
                salvaDecimale(teleR2, TR2_CONTRIBUTI_TREDICESIMA, tredicesima);
                contributi += tredicesima;
            }
        }
    }

    // The worker's share.
    Dec aliquotaLavoratore = decimale(busta, BU_ALIQUOTA) - ncLavoratore;
    char aliquotaSpettacolo[LD];
    const bool spettacolo = dipendente != nullptr && altriDati != nullptr &&
                            fnAliquotaTabae(dipendente, busta, altriDati, aliquotaSpettacolo) == 1;
    Dec quotaLavoratore;
    if (proporzionato) {
        if (spettacolo) aliquotaLavoratore += importo(aliquotaSpettacolo);
        quotaLavoratore =
            arrotondatoValuta(inProporzione(resto, percento(t, aliquotaLavoratore), t));
        const Dec parte = arrotondatoValuta(percento(baseTredicesima, aliquotaLavoratore));
        salvaDecimale(teleR2, TR2_QUOTA_TREDICESIMA, parte);
        quotaLavoratore += parte;
    } else if (!base.zero()) {
        quotaLavoratore = arrotondatoValuta(percento(t, aliquotaLavoratore)) +
                          importo(c.altriDati) + decimale(teleR2, TR2_505) +
                          decimale(teleR2, TR2_519);
    }

    // tele_s items of the worker record.
    Dec teleS;
    if (recordAzienda[AZ_VOCI_TELE_S] == 'S') {
        Dec{}.salva(campo, LD);
        const int32_t offsetTeleS[] = {TELE_S_IMPORTO};
        fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetTeleS, aziendaParametri(parametri),
                                    'C', anno, mese, recordLavoratore + mt::MT_POSIZIONE.offset,
                                    recordLavoratore + mt::MT_LAVORATORE.offset,
                                    pds::intero(recordLavoratore, mt::MT_PROGRESSIVO),
                                    intero(teleR, TR_INDICE), campo, 0, 1);
        teleS = importo(campo);
    }

    // New-adjustment, qualification and tele_s parts.
    Dec quotaConguaglio, quotaQualifica, quotaTeleS;
    if (proporzionato) {
        quotaConguaglio = arrotondatoValuta(inProporzione(resto, percento(t, ncAliquota), t));
        const Dec parteConguaglio = arrotondatoValuta(percento(baseTredicesima, ncAliquota));
        salvaDecimale(teleR2, TR2_CONGUAGLIO_TREDICESIMA, parteConguaglio);
        quotaConguaglio += parteConguaglio;
        if (qualifica != nullptr) {
            quotaQualifica =
                arrotondatoValuta(inProporzione(resto, percento(t, aliquotaAggiuntiva), t));
            const Dec parteQualifica =
                arrotondatoValuta(percento(baseTredicesima, aliquotaAggiuntiva));
            salvaDecimale(teleR2, TR2_QUALIFICA_TREDICESIMA, parteQualifica);
            quotaQualifica += parteQualifica;
        } else {
            quotaQualifica = importo(c.qualifica);
        }
        if (!teleS.zero()) {
            const Dec parteTeleS = arrotondatoValuta(inProporzione(baseTredicesima, teleS, t));
            salvaDecimale(teleR2, TR2_TELE_S_TREDICESIMA, parteTeleS);
            quotaTeleS = arrotondatoValuta(inProporzione(resto, teleS, t)) + parteTeleS;
        }
    } else if (!base.zero()) {
        quotaConguaglio = importo(c.conguaglio);
        quotaQualifica = importo(c.qualifica);
        quotaTeleS = teleS;
    }

    // The rated items at the rate the relief does not cover.
    Dec tassato;
    const Dec totaleTassato = arrotondatoValuta(importo(c.tassato), 1);
    if (!totaleTassato.zero()) {
        char categoria[2];
        sbCodiceOPredefinito(dipendente != nullptr ? dipendente + DIP_CATEGORIA : "  ",
                             altriDati != nullptr ? altriDati + AD_CATEGORIA : "  ", categoria);
        Dec r;
        if (!aliquoteLavoratore ||
            (dipendente != nullptr && fnIsCategoriaSpettacoloSport(dipendente, categoria) == 1)) {
            r = decimale(teleR, TR_ALIQUOTA_DATORE) + decimale(teleR, TR_ALIQUOTA) -
                decimale(busta, BU_ALIQUOTA) - ncAliquota + ncLavoratore;
            if (spettacolo) r -= importo(aliquotaSpettacolo);
            if (qualifica != nullptr) r -= aliquotaAggiuntiva;
        } else {
            r = (qualifica != nullptr ? decimale(qualifica, QU_ALIQUOTA) - aliquotaAggiuntiva
                                      : Dec{}) -
                decimale(busta, BU_ALIQUOTA);
        }
        if (r.segno() < 0) r = Dec{};
        tassato = arrotondatoValuta(percento(totaleTassato, r));
    }

    salvaDecimale(teleR2, TR2_CONTRIBUTI, contributi);
    salvaDecimale(teleR2, TR2_QUOTA_LAVORATORE, quotaLavoratore);
    salvaDecimale(teleR2, TR2_CONGUAGLIO, quotaConguaglio);
    salvaDecimale(teleR2, TR2_QUALIFICA, quotaQualifica);
    salvaDecimale(teleR2, TR2_TASSATO, tassato);
    salvaDecimale(teleR2, TR2_TELE_S, quotaTeleS);
    sbDecontribuzioneSud_Netto(teleR2, nullptr, teleR2 + TR2_SGRAVIO);

    // The worker record's marker for the declaration after all workers.
    std::vector<char> marcatore(recordLavoratore, recordLavoratore + mt::tracciato.lunghezza);
    std::memcpy(marcatore.data(), "DS", 2);
    if (!ricalcolo) {
        fnAccodaArchivioTempMtele(marcatore.data(), busta, "mtele700");
        return;
    }
    if (fnAccessoRecordTeleR2Path(0, percorsoTeleR2Ricalcolo().c_str(), recordLavoratore, teleR2,
                                  recordLavoratore[1], ACCESSO_SCRIVI) == 0)
        fnAccodaArchivioTempMtele(marcatore.data(), busta, "mtel7002");
}

}  // namespace kal::filing
