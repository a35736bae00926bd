#include "filing_engine/exemptions/esoneri_mese.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/employees/stessa_denuncia_codici.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_aliquota_ente.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/exemptions/esoneri_arretrati.hpp"
#include "filing_engine/exemptions/esoneri_finalizzazione.hpp"
#include "filing_engine/exemptions/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/esoneri_mesi_successivi.hpp"
#include "filing_engine/exemptions/esoneri_opzioni.hpp"
#include "filing_engine/exemptions/esoneri_progressivi.hpp"
#include "filing_engine/exemptions/esoneri_quota.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/exemptions/esoneri_tipi.hpp"
#include "filing_engine/exemptions/finestre_esoneri.hpp"
#include "filing_engine/exemptions/percentuale_part_time_esonero.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/voci_m7xx_pendenti.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using campi::salvaDecimale;
using core::Dec;
namespace lf = labor::files;
namespace mt = pds::mtele;
namespace dp = pds::dip;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_SUPPLEMENTARI = 2048;
// The progressive totals work on a tele_r image with room for every event group.
constexpr int LUNGHEZZA_LAVORO_PROGRESSIVI = 4096;
constexpr int LUNGHEZZA_TELE_R_LAVORO = 2252;

// Payslip.
constexpr int BU_ANNO = 1;
constexpr int BU_DIPENDENTE = 3;
constexpr int BU_MESE = 5;
constexpr int BU_GENERE = pds::buste::BU_GENERE.offset;
constexpr int BU_NUMERO = 8;
constexpr int BU_ALIQUOTA = pds::buste::BU_ALIQUOTA.offset;
constexpr int BU_ORE = pds::buste::BU_ORE.offset;
// New adjustment data of the payslip.
constexpr int NC_ALIQUOTA_1626 = 1626;
constexpr int NC_ALIQUOTA_1633 = 1633;
// Employee record.
constexpr int DIP_NUMERO = dp::DIP_NUMERO.offset;
constexpr int DIP_DATA_56 = dp::DIP_DATA_ASSUNZIONE.offset;
constexpr int DIP_LAVORATORE = dp::DIP_CODICE_LAVORATORE.offset;
constexpr int DIP_ORE_TEMPO_PIENO = dp::DIP_ORE_TEMPO_PIENO.offset;
constexpr int DIP_ANNO = dp::DIP_ANNO.offset;
// Supplementary data of the year.
constexpr int SUP_PRESENTE = 472;
constexpr int SUP_FINE = pds::dipa::DA_FINE_ESONERO.offset;
constexpr int SUP_DATA_ASSUNZIONE = pds::dipa::DA_DATA_ASSUNZIONE.offset;
constexpr int SUP_GIORNI_514 = 514;
constexpr int SUP_GIORNI_518 = 518;
constexpr int SUP_TIPO = pds::dipa::DA_TIPO_ESONERO.offset;
constexpr int SUP_IMPORTO_ANNUO = 1361;
constexpr int SUP_MESI = 1368;
constexpr int SUP_CODICE = pds::dipa::DA_CODICE_ESONERO.offset;
constexpr int SUP_SECONDO_IMPORTO = 1461;
constexpr int SUP_SECONDI_MESI = 1481;
constexpr int SUP_SECONDO_CODICE = 1526;
// Supplementary data C.
constexpr int SUPC_TIPO_SECONDO = 1790;
// Qualification.
constexpr int QU_ALIQUOTA_AGGIUNTIVA = 405;
// tele_p.
constexpr int TP_IMPORTI[] = {742, 1231, 1252, 1273};
// tele_r and tele_r2.
constexpr int TR_INDICE = 34;
constexpr int TR_IMPONIBILE = 82;
constexpr int TR_CONTRIBUTO = 811;
constexpr int TR_ALIQUOTA_1301 = 1301;
constexpr int TR_ALIQUOTA_1448 = 1448;
constexpr int TR_QUOTA = 1476;
constexpr int TR_CAPIENZA = 1483;
constexpr int TR_APPLICATO = 1490;
constexpr int TR_CONTRIBUTI = 1581;
constexpr int TR_QUOTA_LAVORATORE = 1588;
constexpr int TR_SGRAVIO_2 = 1595;
constexpr int TR_SGRAVIO_1 = 1602;
constexpr int TR_TELE_S = 1609;
constexpr int TR_TASSATO = 1616;
constexpr int TR_TIPO = 1692;
constexpr int TR2_505 = 505;
constexpr int TR2_SGRAVIO_3 = 512;
constexpr int TR2_519 = 519;
constexpr int TELE_S_IMPORTO = 109;

constexpr int MAX_LIVELLI = 2;

int mese(int anno, int m) {
    return anno * 12 + m;
}
bool tra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
bool dueParti(int tipo) {
    return tipo == 11 || tipo == 13 || tipo == 15 || tipo == 23;
}
bool annuoSenzaBusta(int tipo) {
    return tipo == 29 || tipo == 30 || tipo == 38 || tipo == 39;
}
bool pieno(const char* campo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (campo[i] != ' ' && campo[i] != '\0') return true;
    return false;
}
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

// The end of the exemption of kinds 42 and 43 and whether the month in work still claims it.
int32_t fineEsonero4243(int tipo, const char* datiSupplementari, const char* datiC) {
    if (tipo == 42) return core::caricaInt32(datiSupplementari + SUP_FINE);
    const int32_t assunzione = core::caricaInt32(datiSupplementari + SUP_DATA_ASSUNZIONE);
    if (assunzione <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(assunzione);
    int m = d.mese, a = d.anno;
    for (int i = 0; i < 12; ++i)
        sbMeseSuccessivo(m, a, &m, &a);
    const int giorno = std::min(d.giorno, fnGiorniMese(m, a));
    const int tipoC = intero(datiC, SUPC_TIPO_SECONDO);
    const int giorni =
        intero(datiSupplementari, tipoC == 4 || tipoC == 6 ? SUP_GIORNI_514 : SUP_GIORNI_518);
    return core::numeroGiorno(a, m, giorno) - 1 + giorni;
}

// Adds the amounts the worker's other records of the month already carry: their quotas, or
// with the second code the items of both codes.
void giaPostatoNelMese(int azienda, int anno, int m, const char* dipendente,
                       const char* datiSupplementari, Dec* principale, Dec* seconda) {
    const bool conCodici = pieno(datiSupplementari + SUP_SECONDO_CODICE, 4);
    const std::string codiceSecondo(datiSupplementari + SUP_SECONDO_CODICE, 4);
    const std::string codicePrimo(datiSupplementari + SUP_CODICE, 4);
    const char* const listaSecondo[] = {codiceSecondo.c_str()};
    const char* const listaPrimo[] = {codicePrimo.c_str()};
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_PROGRESSIVI, '\0');
    for (int progressivo = 1;
         fnCercaRecordMteleDC(azienda, anno, m, nullptr, dipendente + DIP_LAVORATORE, progressivo,
                              record.data()) == 1;
         ++progressivo) {
        if (fnAccessoRecordTeleR(azienda, record.data(), teleR.data(), record[1], ACCESSO_LEGGI) !=
            0)
            continue;
        if (!conCodici) {
            *principale += decimale(teleR.data(), TR_QUOTA);
            continue;
        }
        const char* lavoratore = record.data() + mt::MT_LAVORATORE.offset;
        const int numero = intero(record.data(), mt::MT_PROGRESSIVO.offset);
        char totale[LD] = {};
        fnTotaleVociCodiceTeleRV(azienda, anno, m, lavoratore, numero, totale, totale,
                                 listaSecondo);
        *principale += Dec::carica(totale, LD);
        Dec{}.salva(totale, LD);
        fnTotaleVociCodiceTeleRV(azienda, anno, m, lavoratore, numero, totale, totale, listaPrimo);
        *seconda += Dec::carica(totale, LD);
    }
}

// The rate of the worker's contributions that the exemption covers, applied to the rated
// amount of the payslip scan.
Dec importoTassato(const char* datiSupplementari, const char* busta, const char* nuovoConguaglio,
                   const char* teleR, Dec tassato) {
    if (tassato.zero()) return Dec{};
    Dec aliquota = decimale(teleR, TR_ALIQUOTA_1301) + decimale(teleR, TR_ALIQUOTA_1448) -
                   decimale(busta, BU_ALIQUOTA);
    if (fnIsEsoneroAssunzioneOpzione1(datiSupplementari) == 1 && nuovoConguaglio != nullptr)
        aliquota = aliquota - decimale(nuovoConguaglio, NC_ALIQUOTA_1626) +
                   decimale(nuovoConguaglio, NC_ALIQUOTA_1633);
    // The rate of the sector's INPS body is no part of the exemption's room.
    char aliquotaEnte[LD];
    if (fnAliquotaEnteInpsSettore(busta, aliquotaEnte) == 1)
        aliquota -= Dec::carica(aliquotaEnte, LD);
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1) {
        const Dec aggiuntiva = decimale(qualifica.data(), QU_ALIQUOTA_AGGIUNTIVA);
        if (!aggiuntiva.zero() && fnIsEsoneroAssunzioneOpzione2(datiSupplementari) == 1)
            aliquota -= aggiuntiva;
    }
    if (aliquota.segno() < 0) aliquota = Dec{};
    return arrotondatoValuta(percento(tassato, aliquota));
}

void calcola(const char* parametri, const char* recordAzienda, const char* dipendente,
             const char* datiSupplementari, const char* busta, const char* nuovoConguaglio,
             const char* recordLavoratore, char* teleR, char* teleR2, int livello) {
    if (datiSupplementari[SUP_PRESENTE] != 'S') return;
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    const int anno = core::caricaInt16(parametri + PAR_ANNO);
    const int m = core::caricaInt16(parametri + PAR_MESE);
    int tipo = fnTipoEsoneroDipendente(datiSupplementari);
    if (tipo <= 0) return;

    // The months of the kind and its further condition.
    if (fnIsMeseInFinestraEsonero(tipo, anno, m) == 0) return;
    const char condizione = fnFinestraEsonero(tipo).condizione;
    if (condizione == 'B' &&
        fnIsTipoContribuzione55(recordLavoratore + mt::MT_TIPO_CONTRIBUZIONE.offset) == 1) {
        const DatiLavoratoreLista dati{intero(dipendente, DIP_NUMERO), dipendente + DIP_LAVORATORE,
                                       dipendente + dp::DIP_COGNOME.offset,
                                       dipendente + dp::DIP_NOME.offset};
        fnScriviLavTmp(&dati, 'O');
        return;
    }
    if ((condizione == 'A' || condizione == 'B') &&
        fnArretratiGiaDichiaratiDopo(parametri, dipendente, datiSupplementari, m, anno, tipo) != 0)
        return;
    if (condizione == 'C') {
        std::vector<char> datiC(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                datiC.data(), intero(dipendente, DIP_ANNO), intero(dipendente, DIP_NUMERO),
                lf::MODO_LEGGI, 0) != 0)
            return;
        if (mese(anno, m) < mese(2025, 2)) {
            const int32_t fine = fineEsonero4243(tipo, datiSupplementari, datiC.data());
            const core::DataCivile f = core::dataDaNumero(fine);
            bool arretrato = false;
            if (fine > 0 && mese(anno, m) <= mese(f.anno, f.mese)) {
                const char genere = busta[BU_GENERE];
                if (genere == 'A' && intero(busta, BU_NUMERO) == 0)
                    arretrato = fnEsisteBustaBaseAzienda(busta, azienda) == 0;
                else if (genere == 'B')
                    arretrato = fnEsisteBustaBasePrecedente(parametri, busta, azienda,
                                                            recordLavoratore) == 0;
            }
            if (arretrato)
                fnPostaEsoneroArretratoTeleRV(parametri, recordLavoratore, teleR, datiSupplementari,
                                              m, anno, 0);
        }
        if (tipo == 42 || livello + 1 >= MAX_LIVELLI) return;
        // The second exemption of kind 43 is computed as its own kind.
        std::vector<char> copia(datiSupplementari, datiSupplementari + LUNGHEZZA_SUPPLEMENTARI);
        std::memcpy(copia.data() + SUP_TIPO, datiC.data() + SUPC_TIPO_SECONDO, 2);
        std::memcpy(copia.data() + SUP_CODICE, datiSupplementari + SUP_SECONDO_CODICE, 4);
        std::memcpy(copia.data() + SUP_IMPORTO_ANNUO, datiSupplementari + SUP_SECONDO_IMPORTO, LD);
        std::memcpy(copia.data() + SUP_MESI, datiSupplementari + SUP_SECONDI_MESI, 2);
        std::memset(copia.data() + SUP_SECONDO_CODICE, ' ', 4);
        Dec{}.salva(copia.data() + SUP_SECONDO_IMPORTO, LD);
        core::salvaInt16(copia.data() + SUP_SECONDI_MESI, 0);
        calcola(parametri, recordAzienda, dipendente, copia.data(), busta, nuovoConguaglio,
                recordLavoratore, teleR, teleR2, livello + 1);
        return;
    }

    // The worker's own exemption period.
    if (fnIsMeseNelPeriodoEsonero(datiSupplementari, anno, m) == 0) return;
    core::salvaInt16(teleR + TR_TIPO, static_cast<int16_t>(tipo));

    // The two parts.
    int secondoTipo = 0;
    const bool conDueParti = dueParti(tipo);
    char secondoAnnuo[LD] = {};
    if (conDueParti) {
        tipo = fnTipiParteEsonero(tipo, datiSupplementari, anno, m, &secondoTipo);
        if (secondoTipo < 0)
            core::salvaInt16(teleR + TR_TIPO, 7);
        else
            sbImportoAnnuoEsoneroBusta(secondoTipo, recordAzienda, datiSupplementari, busta,
                                       secondoAnnuo);
    }
    if (tra(tipo, 29, 32) && fnVerificaFinestra2022_2023(m, anno, dipendente + DIP_DATA_56) == 0)
        return;

    char annuo[LD] = {};
    if (annuoSenzaBusta(tipo))
        sbImportoAnnuoEsonero(tipo, recordAzienda, datiSupplementari, busta, annuo, 1);
    else
        sbImportoAnnuoEsoneroBusta(tipo, recordAzienda, datiSupplementari, busta, annuo);
    if (Dec::carica(annuo, LD).zero()) return;

    // The worker's payslips of the month.
    EsoneroScansioneBuste scansione;
    scansione.parametri = parametri;
    scansione.dipendente = dipendente;
    scansione.datiSupplementari = datiSupplementari;
    scansione.recordLavoratore = recordLavoratore;
    scansione.busta = busta;
    scansione.recordAzienda = recordAzienda;
    scansione.archivioAspi = "bus_aspi";
    const int meseBusta = intero(busta, BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(intero(busta, BU_ANNO), meseBusta,
                                             intero(busta, BU_DIPENDENTE), "ABCIL", 0, meseBusta,
                                             ' ', 0, 0, fnVisitaBustaEsonero, &scansione);
    if (scansione.interrompi != 0 || (scansione.giorniCoperti == 0 && scansione.giorniContati == 0))
        return;

    // What the worker's other records of the month already took.
    Dec deduzione, deduzioneSeconda;
    giaPostatoNelMese(azienda, anno, m, dipendente, datiSupplementari, &deduzione,
                      &deduzioneSeconda);
    char campoDeduzione[LD], campoDeduzioneSeconda[LD];
    deduzione.salva(campoDeduzione, LD);
    deduzioneSeconda.salva(campoDeduzioneSeconda, LD);

    // The month's quota.
    const int partTime = fnIsBustaPartTime(dipendente, busta);
    DatiQuotaEsonero dati;
    dati.tipo = tipo;
    dati.secondoTipo = secondoTipo;
    dati.datiSupplementari = datiSupplementari;
    dati.annuo = annuo;
    dati.secondoAnnuo = secondoAnnuo;
    dati.inizio = scansione.inizio;
    dati.fine = scansione.fine;
    dati.giorniCoperti = scansione.giorniCoperti;
    dati.riportoPrincipale = scansione.riporto1;
    dati.riportoSecondo = scansione.riporto2;
    dati.numeroBusta = intero(busta, BU_NUMERO);
    dati.partTime = partTime;
    dati.oreDipendente = dipendente + DIP_ORE_TEMPO_PIENO;
    dati.oreBusta = busta + BU_ORE;
    dati.deduzionePrincipale = campoDeduzione;
    dati.deduzioneSeconda = campoDeduzioneSeconda;
    // The yearly kinds of a part-time worker: the average share over the exemption's months.
    char media[LD] = {};
    const char* percentuale = recordLavoratore + mt::MT_PERCENTUALE_PART_TIME.offset;
    if (annuoSenzaBusta(tipo) && partTime && !Dec::carica(percentuale, LD).zero() &&
        fnPercentualePartTimeMediaEsonero(azienda, recordLavoratore + mt::MT_POSIZIONE.offset,
                                          recordLavoratore + mt::MT_LAVORATORE.offset, m, anno,
                                          percentuale, media, datiSupplementari) != 0)
        dati.percentualeMedia = media;
    char quota[LD] = {}, secondaQuota[LD] = {};
    if (fnQuotaMeseEsonero(&dati, quota, secondaQuota) != 0) return;
    std::memcpy(teleR + TR_QUOTA, quota, LD);
    Dec lavoro = Dec::carica(scansione.importoLavoro, LD);
    if (annuoSenzaBusta(tipo)) {
        char aggiuntivo[LD] = {};
        fnSommaVociM7XXPendenti(parametri, teleR + mt::MT_LAVORATORE.offset,
                                intero(teleR, mt::MT_PROGRESSIVO.offset), intero(teleR, TR_INDICE),
                                aggiuntivo);
        lavoro += Dec::carica(aggiuntivo, LD);
    }

    // The contributions of the month and what the exemption may not absorb.
    Dec contributi = decimale(teleR, TR_CONTRIBUTO) + lavoro;
    std::vector<char> teleP(LUNGHEZZA_RECORD, '\0');
    if (fnEsisteRecordTeleP(azienda, recordLavoratore, teleP.data()) == 1)
        for (int o : TP_IMPORTI)
            contributi += decimale(teleP.data(), o);
    Dec quotaLavoratore;
    if (tipo != 18 && tipo != 36) {
        Dec aliquota = decimale(busta, BU_ALIQUOTA);
        if (nuovoConguaglio != nullptr) aliquota -= decimale(nuovoConguaglio, NC_ALIQUOTA_1633);
        quotaLavoratore = percento(decimale(teleR, TR_IMPONIBILE), aliquota) +
                          Dec::carica(scansione.quotaLavoratore, LD) + decimale(teleR2, TR2_505) +
                          decimale(teleR2, TR2_519);
    }
    char teleS[LD] = {};
    const int32_t offsetTeleS[] = {TELE_S_IMPORTO};
    fnTotaleVociArchivioSezione(
        "tele_s", 1, "G  ", offsetTeleS, azienda, 'C', anno, m,
        recordLavoratore + mt::MT_POSIZIONE.offset, recordLavoratore + mt::MT_LAVORATORE.offset,
        intero(recordLavoratore, mt::MT_PROGRESSIVO.offset), intero(teleR, TR_INDICE), teleS, 0, 1);
    const Dec tassato = importoTassato(datiSupplementari, busta, nuovoConguaglio, teleR,
                                       Dec::carica(scansione.importoTassato, LD));
    salvaDecimale(teleR, TR_CONTRIBUTI, arrotondatoValuta(contributi));
    salvaDecimale(teleR, TR_QUOTA_LAVORATORE, arrotondatoValuta(quotaLavoratore));
    salvaDecimale(teleR, TR_SGRAVIO_2, arrotondatoValuta(Dec::carica(scansione.sgravio2, LD)));
    salvaDecimale(teleR, TR_SGRAVIO_1, arrotondatoValuta(Dec::carica(scansione.sgravio1, LD)));
    salvaDecimale(teleR, TR_TELE_S, arrotondatoValuta(Dec::carica(teleS, LD)));
    salvaDecimale(teleR, TR_TASSATO, tassato);
    salvaDecimale(teleR2, TR2_SGRAVIO_3, Dec{});

    // The contributions available, with the percentage cuts of the kind.
    char capienzaIntera[LD] = {};
    sbCapienzaMeseEsonero(conDueParti ? 7 : tipo, conDueParti ? 1 : 0, anno, m,
                          recordLavoratore[mt::MT_TEMPO_DETERMINATO.offset], datiSupplementari,
                          teleR, teleR2, capienzaIntera);

    if (!conDueParti) {
        fnAccodaArchivioTempMtele(recordLavoratore, busta, "mtele700");
        return;
    }

    // The two-part kinds are applied and posted at once.
    const std::string codicePrincipale(datiSupplementari + SUP_CODICE, 4);
    Dec applicato = std::min(decimale(teleR, TR_QUOTA), decimale(teleR, TR_CAPIENZA));
    salvaDecimale(teleR, TR_APPLICATO, applicato);
    if (!applicato.zero()) {
        char campo[LD];
        applicato.salva(campo, LD);
        sbPostaEsoneroBusta(parametri, recordLavoratore, datiSupplementari, busta, nuovoConguaglio,
                            7, codicePrincipale.c_str(), campo);
    }
    if (secondoTipo > 0) {
        const Dec intera = Dec::carica(capienzaIntera, LD);
        salvaDecimale(teleR, TR_CAPIENZA, intera);
        const Dec resto = intera - applicato;
        const Dec seconda = Dec::carica(secondaQuota, LD);
        Dec secondaApplicata = std::min(seconda, resto);
        if (secondaApplicata.segno() < 0) secondaApplicata = Dec{};
        salvaDecimale(teleR, TR_QUOTA, decimale(teleR, TR_QUOTA) + seconda);
        salvaDecimale(teleR, TR_APPLICATO, applicato + secondaApplicata);
        if (!secondaApplicata.zero()) {
            char campo[LD];
            secondaApplicata.salva(campo, LD);
            sbPostaEsoneroBusta(parametri, recordLavoratore, datiSupplementari, busta,
                                nuovoConguaglio, secondoTipo, nullptr, campo);
        }
    }
    std::vector<char> progressivi(LUNGHEZZA_LAVORO_PROGRESSIVI, '\0');
    std::memcpy(progressivi.data(), teleR, LUNGHEZZA_TELE_R_LAVORO);
    sbProgressiviEsonero(parametri, recordAzienda, -1, recordLavoratore, progressivi.data(),
                         dipendente, datiSupplementari, busta, nuovoConguaglio,
                         secondoTipo > 0 ? secondoTipo : 7);
    std::memcpy(teleR, progressivi.data(), LUNGHEZZA_TELE_R_LAVORO);
}

}  // namespace

void sbCalcolaEsoneroAssunzione(const char* parametri, const char* recordAzienda,
                                const char* dipendente, const char* datiSupplementari,
                                const char* busta, const char* /*altriDati*/,
                                const char* nuovoConguaglio, const char* recordLavoratore,
                                char* teleR, char* teleR2) {
    if (parametri == nullptr || dipendente == nullptr || datiSupplementari == nullptr ||
        busta == nullptr || recordLavoratore == nullptr || teleR == nullptr || teleR2 == nullptr)
        return;
    calcola(parametri, recordAzienda, dipendente, datiSupplementari, busta, nuovoConguaglio,
            recordLavoratore, teleR, teleR2, 0);
    if (fnHaImportiEventi(teleR, 0, 1) != 0) statoCalcolo().importiEventiEsonero = true;
}

void sbAccodaEsoneroConArretrati(const char* parametri, const char* datiSupplementari,
                                 const char* busta, const char* recordLavoratore,
                                 const char* teleR) {
    if (parametri == nullptr || datiSupplementari == nullptr || busta == nullptr ||
        recordLavoratore == nullptr || teleR == nullptr)
        return;
    const int tipo = fnTipoEsoneroDipendente(datiSupplementari);
    if (fnIsPeriodoNov2020Gen2021(parametri, tipo) == 0 &&
        fnIsFinestraTipi25_26(parametri, tipo) == 0 &&
        fnEsonero29_30Set2023(parametri, tipo) == 0 && fnEsonero31_32Set2023(parametri, tipo) == 0)
        return;
    if (fnHaImportiEventi(teleR, MASCHERA_TUTTI_GRUPPI_EVENTI, 0) != 0 &&
        fnHaImportiEventi(teleR, 0, 1) == 0)
        fnAccodaArchivioTempMtele(recordLavoratore, busta, "mtele700");
}

}  // namespace kal::filing
