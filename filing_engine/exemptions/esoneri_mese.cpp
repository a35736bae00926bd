#include "filing_engine/exemptions/esoneri_mese.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_aliquota_ente.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/exemptions/esoneri_arretrati.hpp"
#include "filing_engine/exemptions/esoneri_finalizzazione.hpp"
#include "filing_engine/exemptions/esoneri_mesi_successivi.hpp"
#include "filing_engine/exemptions/esoneri_opzioni.hpp"
#include "filing_engine/exemptions/esoneri_progressivi.hpp"
#include "filing_engine/exemptions/esoneri_quota.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/exemptions/finestre_esoneri.hpp"
#include "filing_engine/exemptions/percentuale_part_time_esonero.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/stessa_denuncia_codici.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_m7xx_pendenti.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace lf = labor::files;
namespace mt = pds::mtele;
namespace dp = pds::dip;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace tr = pds::tele_r;
namespace tr2 = pds::tele_r2;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;
namespace tp = pds::tele_p;
namespace par = pds::parametri;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
// The progressive totals work on a tele_r image with room for every event group.
constexpr int LUNGHEZZA_LAVORO_PROGRESSIVI = 4096;
constexpr int LUNGHEZZA_TELE_R_LAVORO = 2252;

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
bool pieno(std::string_view campo) {
    for (const char c : campo)
        if (c != ' ' && c != '\0') return true;
    return false;
}
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

// The end of the exemption of kinds 42 and 43 and whether the month in work still claims it.
int32_t fineEsonero4243(int tipo, const char* datiSupplementari, const char* datiC) {
    if (tipo == 42) return pds::data(datiSupplementari, da::DA_FINE_ESONERO);
    const int32_t assunzione = pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE);
    if (assunzione <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(assunzione);
    int m = d.mese, a = d.anno;
    for (int i = 0; i < 12; ++i)
        sbMeseSuccessivo(m, a, &m, &a);
    const int giorno = std::min(d.giorno, fnGiorniMese(m, a));
    const int tipoC = pds::intero(datiC, dc::DC_TIPO_SECONDO_ESONERO);
    const int giorni = pds::intero(
        datiSupplementari, tipoC == 4 || tipoC == 6 ? da::DA_GIORNI_514 : da::DA_GIORNI_518);
    return core::numeroGiorno(a, m, giorno) - 1 + giorni;
}

// Adds the amounts the worker's other records of the month already carry: their quotas, or
// with the second code the items of both codes.
void giaPostatoNelMese(int azienda, int anno, int m, const char* dipendente,
                       const char* datiSupplementari, Dec* principale, Dec* seconda) {
    const bool conCodici = pieno(pds::testo(datiSupplementari, da::DA_SECONDO_CODICE_ESONERO));
    const std::string codiceSecondo(pds::testo(datiSupplementari, da::DA_SECONDO_CODICE_ESONERO));
    const std::string codicePrimo(pds::testo(datiSupplementari, da::DA_CODICE_ESONERO));
    const char* const listaSecondo[] = {codiceSecondo.c_str()};
    const char* const listaPrimo[] = {codicePrimo.c_str()};
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_PROGRESSIVI, '\0');
    for (int progressivo = 1;
         fnCercaRecordMteleDC(azienda, anno, m, nullptr,
                              pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE), progressivo,
                              record.data()) == 1;
         ++progressivo) {
        if (fnAccessoRecordTeleR(azienda, record.data(), teleR.data(), record[1], ACCESSO_LEGGI) !=
            0)
            continue;
        if (!conCodici) {
            *principale += pds::dec(teleR.data(), tr::TR_QUOTA_ESONERO);
            continue;
        }
        const char* lavoratore = pds::posto(record.data(), mt::MT_LAVORATORE);
        const int numero = pds::intero(record.data(), mt::MT_PROGRESSIVO);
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
    Dec aliquota = pds::dec(teleR, tr::TR_ALIQUOTA) +
                   pds::dec(teleR, tr::TR_ALIQUOTA_ENTE_SPETTACOLO) -
                   pds::dec(busta, bu::BU_ALIQUOTA);
    if (fnIsEsoneroAssunzioneOpzione1(datiSupplementari) == 1 && nuovoConguaglio != nullptr)
        aliquota = aliquota - pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) +
                   pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE);
    // The rate of the sector's INPS body is no part of the exemption's room.
    char aliquotaEnte[LD];
    if (fnAliquotaEnteInpsSettore(busta, aliquotaEnte) == 1)
        aliquota -= Dec::carica(aliquotaEnte, LD);
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1) {
        const Dec aggiuntiva = pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_ADDIZIONALE);
        if (!aggiuntiva.zero() && fnIsEsoneroAssunzioneOpzione2(datiSupplementari) == 1)
            aliquota -= aggiuntiva;
    }
    if (aliquota.segno() < 0) aliquota = Dec{};
    return arrotondatoValuta(percento(tassato, aliquota));
}

void calcola(const char* parametri, const char* recordAzienda, const char* dipendente,
             const char* datiSupplementari, const char* busta, const char* nuovoConguaglio,
             const char* recordLavoratore, char* teleR, char* teleR2, int livello);

// The hiring exemption of one payslip of the month: the records, the run's month, the kind and
// its parts, the payslips' scan and the amounts the steps leave for the later ones.
struct EsoneroMese {
    const char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    const char* datiSupplementari;
    const char* busta;
    const char* nuovoConguaglio;
    const char* recordLavoratore;
    char* teleR;
    char* teleR2;
    int livello;
    int azienda = 0;
    int anno = 0;
    int m = 0;
    int tipo = 0;
    int secondoTipo = 0;
    bool conDueParti = false;
    char secondoAnnuo[LD] = {};
    char annuo[LD] = {};
    EsoneroScansioneBuste scansione{};
    char quota[LD] = {};
    char secondaQuota[LD] = {};
    char capienzaIntera[LD] = {};
};

// The kinds of 2024 and 2025 (condition 'C'): the arrears of an earlier payslip of the month
// until February 2025, then the second exemption of kind 43 as its own kind.
void sbEsoneroCondizioneC(const EsoneroMese& x) {
    const char* busta = x.busta;
    const char* dipendente = x.dipendente;
    const int anno = x.anno, m = x.m;
    std::vector<char> datiC(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), pds::intero(dipendente, dp::DIP_ANNO),
            pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
        return;
    if (mese(anno, m) < mese(2025, 2)) {
        const int32_t fine = fineEsonero4243(x.tipo, x.datiSupplementari, datiC.data());
        const core::DataCivile f = core::dataDaNumero(fine);
        bool arretrato = false;
        if (fine > 0 && mese(anno, m) <= mese(f.anno, f.mese)) {
            const char genere = pds::posto(busta, bu::BU_GENERE)[0];
            if (genere == 'A' && pds::intero(busta, bu::BU_NUMERO) == 0)
                arretrato = fnEsisteBustaBaseAzienda(busta, x.azienda) == 0;
            else if (genere == 'B')
                arretrato = fnEsisteBustaBasePrecedente(x.parametri, busta, x.azienda,
                                                        x.recordLavoratore) == 0;
        }
        if (arretrato)
            fnPostaEsoneroArretratoTeleRV(x.parametri, x.recordLavoratore, x.teleR,
                                          x.datiSupplementari, m, anno, 0);
    }
    if (x.tipo == 42 || x.livello + 1 >= MAX_LIVELLI) return;
    // The second exemption of kind 43 is computed as its own kind.
    const std::vector<char> copia = fnDatiSecondoEsonero(x.datiSupplementari, datiC.data());
    calcola(x.parametri, x.recordAzienda, dipendente, copia.data(), busta, x.nuovoConguaglio,
            x.recordLavoratore, x.teleR, x.teleR2, x.livello + 1);
}

// The further condition of the kind's months ('A' and 'B': no arrears declared after the month;
// 'B' not for contribution kind 55, listed); false when the month takes no exemption.
bool fnCondizioneEsoneroMese(const EsoneroMese& x, char condizione) {
    const char* dipendente = x.dipendente;
    if (condizione == 'B' &&
        fnIsTipoContribuzione55(pds::posto(x.recordLavoratore, mt::MT_TIPO_CONTRIBUZIONE)) == 1) {
        const DatiLavoratoreLista dati{pds::intero(dipendente, dp::DIP_NUMERO),
                                       pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
                                       pds::posto(dipendente, dp::DIP_COGNOME),
                                       pds::posto(dipendente, dp::DIP_NOME)};
        fnScriviLavTmp(&dati, 'O');
        return false;
    }
    return !((condizione == 'A' || condizione == 'B') &&
             fnArretratiGiaDichiaratiDopo(x.parametri, dipendente, x.datiSupplementari, x.m, x.anno,
                                          x.tipo) != 0);
}

// The two parts of a two-part kind and the annual amounts; false when the kind's window or
// annual amount leaves nothing.
bool fnImportiAnnuiEsoneroMese(EsoneroMese& x) {
    const char* recordAzienda = x.recordAzienda;
    const char* datiSupplementari = x.datiSupplementari;
    const char* busta = x.busta;
    x.conDueParti = dueParti(x.tipo);
    if (x.conDueParti) {
        x.tipo = fnTipiParteEsonero(x.tipo, datiSupplementari, x.anno, x.m, &x.secondoTipo);
        if (x.secondoTipo < 0)
            pds::setIntero(x.teleR, tr::TR_TIPO_ESONERO, 7);
        else
            sbImportoAnnuoEsoneroBusta(x.secondoTipo, recordAzienda, datiSupplementari, busta,
                                       x.secondoAnnuo);
    }
    if (tra(x.tipo, 29, 32) &&
        fnVerificaFinestra2022_2023(x.m, x.anno,
                                    pds::posto(x.dipendente, dp::DIP_DATA_ASSUNZIONE)) == 0)
        return false;
    if (annuoSenzaBusta(x.tipo))
        sbImportoAnnuoEsonero(x.tipo, recordAzienda, datiSupplementari, busta, x.annuo, 1);
    else
        sbImportoAnnuoEsoneroBusta(x.tipo, recordAzienda, datiSupplementari, busta, x.annuo);
    return !Dec::carica(x.annuo, LD).zero();
}

// The worker's payslips of the month; false when the scan stopped or covered no day.
bool fnScansioneBusteEsoneroMese(EsoneroMese& x) {
    EsoneroScansioneBuste& scansione = x.scansione;
    const char* busta = x.busta;
    scansione.parametri = x.parametri;
    scansione.dipendente = x.dipendente;
    scansione.datiSupplementari = x.datiSupplementari;
    scansione.recordLavoratore = x.recordLavoratore;
    scansione.busta = busta;
    scansione.recordAzienda = x.recordAzienda;
    scansione.archivioAspi = "bus_aspi";
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), meseBusta, pds::intero(busta, bu::BU_DIPENDENTE), "ABCIL",
        0, meseBusta, ' ', 0, 0, fnVisitaBustaEsonero, &scansione);
    return !(scansione.interrompi != 0 ||
             (scansione.giorniCoperti == 0 && scansione.giorniContati == 0));
}

// The month's quota, net of what the worker's other records of the month already took (the
// yearly kinds of a part-time worker at the average share over the exemption's months); false
// when it cannot be worked out.
bool fnQuotaEsoneroMese(EsoneroMese& x) {
    const char* busta = x.busta;
    const char* recordLavoratore = x.recordLavoratore;
    const EsoneroScansioneBuste& scansione = x.scansione;
    Dec deduzione, deduzioneSeconda;
    giaPostatoNelMese(x.azienda, x.anno, x.m, x.dipendente, x.datiSupplementari, &deduzione,
                      &deduzioneSeconda);
    char campoDeduzione[LD];
    char campoDeduzioneSeconda[LD];
    deduzione.salva(campoDeduzione, LD);
    deduzioneSeconda.salva(campoDeduzioneSeconda, LD);
    const int partTime = fnIsBustaPartTime(x.dipendente, busta);
    DatiQuotaEsonero dati;
    dati.tipo = x.tipo;
    dati.secondoTipo = x.secondoTipo;
    dati.datiSupplementari = x.datiSupplementari;
    dati.annuo = x.annuo;
    dati.secondoAnnuo = x.secondoAnnuo;
    dati.inizio = scansione.inizio;
    dati.fine = scansione.fine;
    dati.giorniCoperti = scansione.giorniCoperti;
    dati.riportoPrincipale = scansione.riporto1;
    dati.riportoSecondo = scansione.riporto2;
    dati.numeroBusta = pds::intero(busta, bu::BU_NUMERO);
    dati.partTime = partTime;
    dati.oreDipendente = pds::posto(x.dipendente, dp::DIP_ORE_TEMPO_PIENO);
    dati.oreBusta = pds::posto(busta, bu::BU_ORE);
    dati.deduzionePrincipale = campoDeduzione;
    dati.deduzioneSeconda = campoDeduzioneSeconda;
    char media[LD] = {};
    const char* percentuale = pds::posto(recordLavoratore, mt::MTDPERCPT);
    if (annuoSenzaBusta(x.tipo) && partTime && !pds::dec(recordLavoratore, mt::MTDPERCPT).zero() &&
        fnPercentualePartTimeMediaEsonero(x.azienda, pds::posto(recordLavoratore, mt::MT_POSIZIONE),
                                          pds::posto(recordLavoratore, mt::MT_LAVORATORE), x.m,
                                          x.anno, percentuale, media, x.datiSupplementari) != 0)
        dati.percentualeMedia = media;
    if (fnQuotaMeseEsonero(&dati, x.quota, x.secondaQuota) != 0) return false;
    std::memcpy(pds::posto(x.teleR, tr::TR_QUOTA_ESONERO), x.quota, tr::TR_QUOTA_ESONERO.lunghezza);
    return true;
}

// The contributions of the month and what the exemption may not absorb (the worker's share,
// the reliefs, the tele_s items, the rated amount), then the contributions available with the
// percentage cuts of the kind.
void sbContributiEsoneroMese(EsoneroMese& x) {
    const char* busta = x.busta;
    const char* recordLavoratore = x.recordLavoratore;
    char* teleR = x.teleR;
    char* teleR2 = x.teleR2;
    const EsoneroScansioneBuste& scansione = x.scansione;
    Dec lavoro = Dec::carica(scansione.importoLavoro, LD);
    if (annuoSenzaBusta(x.tipo)) {
        char aggiuntivo[LD] = {};
        fnSommaVociM7XXPendenti(x.parametri, pds::posto(teleR, mt::MT_LAVORATORE),
                                pds::intero(teleR, mt::MT_PROGRESSIVO),
                                pds::intero(teleR, tr::TR_PROGRESSIVO_2), aggiuntivo);
        lavoro += Dec::carica(aggiuntivo, LD);
    }
    Dec contributi = pds::dec(teleR, tr::TR_CONTRIBUTO) + lavoro;
    std::vector<char> teleP(LUNGHEZZA_RECORD, '\0');
    if (fnEsisteRecordTeleP(x.azienda, recordLavoratore, teleP.data()) == 1)
        for (const pds::Campo* c :
             {&tp::TP_CONTRIBUTO, &tp::TP_CONTRIBUTO_2, &tp::TP_CONTRIBUTO_3, &tp::TP_CONTRIBUTO_4})
            contributi += pds::dec(teleP.data(), *c);
    Dec quotaLavoratore;
    if (x.tipo != 18 && x.tipo != 36) {
        Dec aliquota = pds::dec(busta, bu::BU_ALIQUOTA);
        if (x.nuovoConguaglio != nullptr)
            aliquota -= pds::dec(x.nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE);
        quotaLavoratore = percento(pds::dec(teleR, tr::TR_IMPONIBILE), aliquota) +
                          Dec::carica(scansione.quotaLavoratore, LD) +
                          pds::dec(teleR2, tr2::TR2_505) + pds::dec(teleR2, tr2::TR2_519);
    }
    char teleS[LD] = {};
    const int32_t offsetTeleS[] = {pds::tele_s::TS_IMPORTO_G.offset};
    fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetTeleS, x.azienda, 'C', x.anno, x.m,
                                pds::posto(recordLavoratore, mt::MT_POSIZIONE),
                                pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                                pds::intero(recordLavoratore, mt::MT_PROGRESSIVO),
                                pds::intero(teleR, tr::TR_PROGRESSIVO_2), teleS, 0, 1);
    const Dec tassato = importoTassato(x.datiSupplementari, busta, x.nuovoConguaglio, teleR,
                                       Dec::carica(scansione.importoTassato, LD));
    pds::setDec(teleR, tr::TR_CONTRIBUTI_CAPIENZA, arrotondatoValuta(contributi));
    pds::setDec(teleR, tr::TR_QUOTA_LAVORATORE_CAPIENZA, arrotondatoValuta(quotaLavoratore));
    pds::setDec(teleR, tr::TR_PRIMA_PARTE_CAPIENZA,
                arrotondatoValuta(Dec::carica(scansione.sgravio2, LD)));
    pds::setDec(teleR, tr::TR_SECONDA_PARTE_CAPIENZA,
                arrotondatoValuta(Dec::carica(scansione.sgravio1, LD)));
    pds::setDec(teleR, tr::TR_TOTALE_TELE_S_CAPIENZA, arrotondatoValuta(Dec::carica(teleS, LD)));
    pds::setDec(teleR, tr::TR_IMPORTO_ALIQUOTA_CAPIENZA, tassato);
    pds::setDec(teleR2, tr2::TR2ESO190DETINA,
                arrotondatoValuta(Dec::carica(scansione.sgravio3, LD)));
    sbCapienzaMeseEsonero(x.conDueParti ? 7 : x.tipo, x.conDueParti ? 1 : 0, x.anno, x.m,
                          pds::posto(recordLavoratore, mt::MT_TEMPO_DETERMINATO)[0],
                          x.datiSupplementari, teleR, teleR2, x.capienzaIntera);
}

// The two-part kinds are applied and posted at once: the first part within the contributions
// available, the second within what it leaves; then the exemption's progressives.
void sbDuePartiEsoneroMese(const EsoneroMese& x) {
    const char* parametri = x.parametri;
    const char* recordLavoratore = x.recordLavoratore;
    const char* datiSupplementari = x.datiSupplementari;
    const char* busta = x.busta;
    char* teleR = x.teleR;
    const std::string codicePrincipale(pds::posto(datiSupplementari, da::DA_CODICE_ESONERO), 4);
    Dec applicato = std::min(pds::dec(teleR, tr::TR_QUOTA_ESONERO),
                             pds::dec(teleR, tr::TR_DISPONIBILE_ESONERO));
    pds::setDec(teleR, tr::TR_APPLICATO_ESONERO, applicato);
    if (!applicato.zero()) {
        char campo[LD];
        applicato.salva(campo, LD);
        sbPostaEsoneroBusta(parametri, recordLavoratore, datiSupplementari, busta,
                            x.nuovoConguaglio, 7, codicePrincipale.c_str(), campo);
    }
    if (x.secondoTipo > 0) {
        const Dec intera = Dec::carica(x.capienzaIntera, LD);
        pds::setDec(teleR, tr::TR_DISPONIBILE_ESONERO, intera);
        const Dec resto = intera - applicato;
        const Dec seconda = Dec::carica(x.secondaQuota, LD);
        Dec secondaApplicata = std::min(seconda, resto);
        if (secondaApplicata.segno() < 0) secondaApplicata = Dec{};
        pds::setDec(teleR, tr::TR_QUOTA_ESONERO, pds::dec(teleR, tr::TR_QUOTA_ESONERO) + seconda);
        pds::setDec(teleR, tr::TR_APPLICATO_ESONERO, applicato + secondaApplicata);
        if (!secondaApplicata.zero()) {
            char campo[LD];
            secondaApplicata.salva(campo, LD);
            sbPostaEsoneroBusta(parametri, recordLavoratore, datiSupplementari, busta,
                                x.nuovoConguaglio, x.secondoTipo, nullptr, campo);
        }
    }
    std::vector<char> progressivi(LUNGHEZZA_LAVORO_PROGRESSIVI, '\0');
    std::memcpy(progressivi.data(), teleR, LUNGHEZZA_TELE_R_LAVORO);
    sbProgressiviEsonero(parametri, x.recordAzienda, -1, recordLavoratore, progressivi.data(),
                         x.dipendente, datiSupplementari, busta, x.nuovoConguaglio,
                         x.secondoTipo > 0 ? x.secondoTipo : 7);
    std::memcpy(teleR, progressivi.data(), LUNGHEZZA_TELE_R_LAVORO);
}

void calcola(const char* parametri, const char* recordAzienda, const char* dipendente,
             const char* datiSupplementari, const char* busta, const char* nuovoConguaglio,
             const char* recordLavoratore, char* teleR, char* teleR2, int livello) {
    if (pds::posto(datiSupplementari, da::DA_ESONERO_PRESENTE)[0] != 'S') return;
    EsoneroMese x{parametri, recordAzienda,   dipendente,       datiSupplementari,
                  busta,     nuovoConguaglio, recordLavoratore, teleR,
                  teleR2,    livello};
    x.azienda = pds::intero(parametri, par::PAR_AZIENDA);
    x.anno = pds::intero(parametri, par::PAR_ANNO);
    x.m = pds::intero(parametri, par::PAR_MESE);
    x.tipo = fnTipoEsoneroDipendente(datiSupplementari);
    if (x.tipo <= 0) return;
    // The months of the kind and its further condition.
    if (fnIsMeseInFinestraEsonero(x.tipo, x.anno, x.m) == 0) return;
    const char condizione = fnFinestraEsonero(x.tipo).condizione;
    if (!fnCondizioneEsoneroMese(x, condizione)) return;
    if (condizione == 'C') {
        sbEsoneroCondizioneC(x);
        return;
    }
    // The worker's own exemption period.
    if (fnIsMeseNelPeriodoEsonero(datiSupplementari, x.anno, x.m) == 0) return;
    pds::setIntero(teleR, tr::TR_TIPO_ESONERO, x.tipo);
    if (!fnImportiAnnuiEsoneroMese(x)) return;
    if (!fnScansioneBusteEsoneroMese(x)) return;
    if (!fnQuotaEsoneroMese(x)) return;
    sbContributiEsoneroMese(x);
    if (!x.conDueParti) {
        fnAccodaArchivioTempMtele(recordLavoratore, busta, "mtele700");
        return;
    }
    sbDuePartiEsoneroMese(x);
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
