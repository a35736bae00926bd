#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/ricerche_buste.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/exemptions/incentivi_tele_ril.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "filing_engine/tfr_funds/fondo_solidarieta.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_GRANDE = 4096;

// Work record of the code.
constexpr int LV_CONTRIBUTI = 247;
constexpr int LV_QUOTA_DIPENDENTE = 254;
constexpr int LV_FONDO = 261;
constexpr int LV_ADDIZIONALE = 268;
constexpr int LV_ALTRI_ESONERI = 275;
constexpr int LV_SEZIONI = 310;
constexpr int LV_PREMIO = 317;

// Employee record and supplementary master data.
constexpr int DS_SENZA_FONDO = 439;

// Worker records of the month.
constexpr const pds::Campo* TR2_QUOTE[] = {&pds::tele_r2::TR2_505, &pds::tele_r2::TR2_519};
constexpr int TP_CONTRIBUTI[] = {742, 1231, 1252, 1273};

// Payslip.
constexpr int BU_QUOTA_DIPENDENTE = 79;
constexpr int BU_CONTRIBUTI_CIL = 451;

// New-adjustment data and other payslip data.
constexpr int NC_ALIQUOTA_FONDO = 1626;
constexpr int NC_ALIQUOTA_DIPENDENTE = 1633;
constexpr int NC_FONDO = 1640;
constexpr int AD_QUOTA_DIPENDENTE = 1427;

// Qualification work buffer.
constexpr int CODICE_TABELLA_QUALIFICHE = 50;

// Position records and their premium flags.
constexpr int CODICE_POSIZIONE_A = 65;
constexpr int CODICE_POSIZIONE_B = 66;
constexpr int POS_PREMIO_L548 = 299;
constexpr int POS_PREMIO_L556 = 402;
constexpr int POSB_PREMIO_L572 = 267;
constexpr int POSB_PREMIO_L238 = 269;

// Sector table.
constexpr int CODICE_TABELLA_SETTORE = 65;
constexpr int TB_ALIQUOTE = 375;
constexpr int TB_ENTI = 459;
constexpr int TB_NUMERO_ENTI = 12;

struct Contesto {
    const char* parametri;
    const char* mtele;
    const char* teleR;
    bool contata;
    char* lavoro;
    const char* azienda;
    const char* datiSupplementari;
    const char* codice;
    const char* dipendente;
};

int azienda(const Contesto& c) {
    return pds::intero(c.parametri, pds::parametri::PAR_AZIENDA);
}

void aggiungi(char* record, int offset, Dec valore) {
    campi::salvaDecimale(record, offset, campi::decimale(record, offset) + valore);
}

Dec percentuale(const char* importo, const char* aliquota) {
    char r[7];
    base::perc_dec(importo, aliquota, r);
    return Dec::carica(r, 7);
}

Dec percentualeArrotondata(const char* importo, const char* aliquota) {
    char r[7];
    sbPercentualeArrotondataImporto(importo, aliquota, r);
    return Dec::carica(r, 7);
}

bool codiceL238L239(const char* codice) {
    return std::memcmp(codice, "L238", 4) == 0 || std::memcmp(codice, "L239", 4) == 0;
}

// The code's insurance-premium flag, from the position's first or second record.
char flagPremio(const char* codice, const char* posizione) {
    if (std::memcmp(codice, "L548", 4) == 0) return posizione[POS_PREMIO_L548];
    if (std::memcmp(codice, "L556", 4) == 0) return posizione[POS_PREMIO_L556];
    const bool l572 = std::memcmp(codice, "L572", 4) == 0;
    if (!l572 && !codiceL238L239(codice)) return ' ';
    std::vector<char> b(LUNGHEZZA_POSIZIONE_INPS, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(posizione, pds::inps::IN_NUMERO),
                                            pds::intero(posizione, pds::inps::IN_DITTA),
                                            CODICE_POSIZIONE_B, "/usr/pag/base/inps", b.data(),
                                            1) != 1)
        return ' ';
    return b[l572 ? POSB_PREMIO_L572 : POSB_PREMIO_L238];
}

bool leggiQualifica(int codice, int chiave2, char* qualifica) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, chiave2, CODICE_TABELLA_QUALIFICHE,
                                               "/usr/pag/base/tabqu", qualifica, 1) == 1;
}

// Severance and other payslips of kinds C, I and L.
int bustaCessazione(char* busta, Contesto& c, const char* posizione) {
    c.contata = true;
    if (!(*pds::posto(c.mtele, pds::mtele::MT_OPZIONE_S) == 'S' && codiceL238L239(c.codice)) &&
        fnEsisteBustaBaseAzienda(busta, azienda(c)) == 0 &&
        fnEsisteBustaTipoAAzienda(busta, azienda(c)) == 0)
        aggiungi(c.lavoro, LV_QUOTA_DIPENDENTE,
                 campi::decimale(busta, BU_CONTRIBUTI_CIL) -
                     campi::decimale(busta, BU_QUOTA_DIPENDENTE));
    std::vector<char> qualifica(LUNGHEZZA_GRANDE, 0);
    std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_DATA),
                pds::posto(busta, pds::buste::BU_DATA_CIL), 4);
    if (leggiQualifica(pds::intero(busta, pds::buste::BU_QUALIFICA_CIL), 1, qualifica.data())) {
        if (!pds::dec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE).zero() &&
            !pds::dec(busta, pds::buste::BU_437).zero())
            aggiungi(
                c.lavoro, LV_ADDIZIONALE,
                percentuale(pds::posto(busta, pds::buste::BU_437),
                            pds::posto(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE)));
        if (flagPremio(c.codice, posizione) == 'S') {
            if (codiceL238L239(c.codice))
                sbAggiungiQuotaINAIL(qualifica.data(), pds::posto(busta, pds::buste::BU_DATA),
                                     pds::posto(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI),
                                     c.lavoro + LV_PREMIO);
            else
                sbAggiungiQuotaINAIL(qualifica.data(), pds::posto(busta, pds::buste::BU_DATA_CIL),
                                     pds::posto(busta, pds::buste::BU_437), c.lavoro + LV_PREMIO);
        }
    }
    if (c.datiSupplementari[DS_SENZA_FONDO] == 'S') return 1;
    std::vector<char> fondo(LUNGHEZZA_RECORD, 0);
    if (fnLeggiFondoSolidarieta(core::caricaInt16(c.azienda + 1),
                                pds::intero(c.azienda, pds::ditte::DT_FONDO_SOLIDARIETA),
                                pds::intero(busta, pds::buste::BU_NUMERO_POSIZIONE), fondo.data(),
                                busta) == 1) {
        char aliquota[7];
        Dec::daIntero(0).salva(aliquota, 7);
        sbCalcolaAliquoteContributive(busta, c.parametri, aliquota, nullptr, nullptr, nullptr,
                                      fondo.data());
        if (!Dec::carica(aliquota, 7).zero())
            aggiungi(c.lavoro, LV_FONDO,
                     percentuale(pds::posto(busta, pds::buste::BU_437), aliquota));
    }
    return 1;
}

// Base and additional payslips of kinds A and B.
int bustaBase(char* busta, Contesto& c, const char* posizione, const char* nuovoConguaglio) {
    c.contata = true;
    std::vector<char> qualifica(LUNGHEZZA_GRANDE, 0);
    std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_DATA),
                pds::posto(busta, pds::buste::BU_DATA), 4);
    std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_SETTORE),
                pds::posto(nuovoConguaglio, pds::abuste::AB_SETTORE), 2);
    std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_FASCIA),
                pds::posto(nuovoConguaglio, pds::abuste::AB_FASCIA), 2);
    if (!leggiQualifica(pds::intero(busta, pds::buste::BU_QUALIFICA), 3, qualifica.data()))
        return 1;

    char ferie[7], saldo[7];
    Dec::daIntero(0).salva(ferie, 7);
    Dec::daIntero(0).salva(saldo, 7);
    std::vector<char> voci(LUNGHEZZA_GRANDE, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), labor::files::MODO_LEGGI, 0) ==
        0) {
        fnSommaCausaliFeriePermessi(voci.data(), ferie);
        sbSaldoCausali10527_10526(c.parametri, busta, voci.data(), saldo);
    }
    const char* aliquotaFondo = nuovoConguaglio + NC_ALIQUOTA_FONDO;
    aggiungi(c.lavoro, LV_FONDO,
             arrotondatoValuta(campi::decimale(nuovoConguaglio, NC_FONDO)) +
                 arrotondatoValuta(percentualeArrotondata(ferie, aliquotaFondo)) +
                 arrotondatoValuta(percentualeArrotondata(saldo, aliquotaFondo)));
    const char* addizionale = pds::posto(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE);
    if (!pds::dec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE).zero()) {
        if (!pds::dec(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI).zero())
            aggiungi(
                c.lavoro, LV_ADDIZIONALE,
                percentuale(pds::posto(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI), addizionale) +
                    arrotondatoValuta(percentualeArrotondata(ferie, addizionale)));
        aggiungi(c.lavoro, LV_ADDIZIONALE,
                 arrotondatoValuta(percentualeArrotondata(saldo, addizionale)));
    }
    if (flagPremio(c.codice, posizione) == 'S')
        sbAggiungiQuotaINAIL(qualifica.data(), pds::posto(busta, pds::buste::BU_DATA),
                             pds::posto(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI),
                             c.lavoro + LV_PREMIO);
    if (*pds::posto(c.mtele, pds::mtele::MT_OPZIONE_S) == 'S' && codiceL238L239(c.codice)) return 1;

    const bool baseA = *pds::posto(busta, pds::buste::BU_GENERE) == 'A' &&
                       pds::intero(busta, pds::buste::BU_NUMERO) == 0 &&
                       fnEsisteBustaBaseAzienda(busta, azienda(c)) == 0;
    const bool baseB = *pds::posto(busta, pds::buste::BU_GENERE) == 'B' &&
                       fnEsisteBustaBasePrecedente(c.parametri, busta, azienda(c), c.mtele) == 0;
    if (baseA || baseB) {
        char aliquota[7];
        (pds::dec(busta, pds::buste::BU_ALIQUOTA) -
         campi::decimale(nuovoConguaglio, NC_ALIQUOTA_DIPENDENTE))
            .salva(aliquota, 7);
        aggiungi(c.lavoro, LV_QUOTA_DIPENDENTE,
                 percentuale(pds::posto(c.teleR, pds::tele_r::TR_IMPONIBILE), aliquota));
    }
    std::vector<char> altri(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), labor::files::MODO_LEGGI,
                                                    0) != 0)
        return 1;
    aggiungi(c.lavoro, LV_QUOTA_DIPENDENTE, campi::decimale(altri.data(), AD_QUOTA_DIPENDENTE));
    char tabae[7];
    if (fnAliquotaTabae(c.dipendente, busta, altri.data(), tabae) == 1)
        aggiungi(c.lavoro, LV_QUOTA_DIPENDENTE,
                 arrotondatoValuta(percentualeArrotondata(ferie, tabae)));
    return 1;
}

// Visitor of the payslip walk: 1 after a payslip used or passed over without fault, 3 when the
// payslip cannot be related to the declaration record.
int fnBaseContributivaBusta(char* busta, void* dati) {
    Contesto& c = *static_cast<Contesto*>(dati);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, 0);
    if (fnLeggiPosizioneINPS_Busta(azienda(c), busta, posizione.data()) <= 0) return 3;
    const char tipo = *pds::posto(busta, pds::buste::BU_GENERE);
    if (tipo == 'C' || tipo == 'I' || tipo == 'L')
        return bustaCessazione(busta, c, posizione.data());
    if (tipo != 'A' && tipo != 'B') return 1;
    std::vector<char> nuovoConguaglio(LUNGHEZZA_GRANDE, 0);
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovoConguaglio.data(),
                                                         labor::files::MODO_LEGGI, 0) != 0 ||
        fnIsBustaAltroRapportoDenuncia(c.parametri, nullptr, c.mtele, busta, nuovoConguaglio.data(),
                                       posizione.data()) != 0)
        return 3;
    return bustaBase(busta, c, posizione.data(), nuovoConguaglio.data());
}

}  // namespace

void sbAggiungiQuotaINAIL(const char* qualifica, const char* data, const char* base, char* totale) {
    std::vector<char> elemento(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, 0);
    Dec aliquota;
    if (labor::files::fnLAVTrovaDecorrenzaW32(pds::intero(qualifica, pds::tabqu::TQ_SETTORE),
                                              pds::intero(qualifica, pds::tabqu::TQ_FASCIA), data,
                                              elemento.data()) > 0)
        aliquota = pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_158) +
                   pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_166);
    else
        aliquota = pds::dec(qualifica, pds::tabqu::TQ_PREMIO_1) +
                   pds::dec(qualifica, pds::tabqu::TQ_PREMIO_2);
    char campo[7];
    aliquota.salva(campo, 7);
    aggiungi(totale, 0, percentuale(base, campo));
}

int fnAliquotaTabae(const char* dipendente, const char* busta, const char* altriDati,
                    char* aliquota) {
    Dec::daIntero(0).salva(aliquota, 7);
    char categoria[2];
    sbCodiceOPredefinito(pds::posto(dipendente, pds::dip::DIP_CATEGORIA),
                         pds::posto(altriDati, pds::abuste::AB_CATEGORIA), categoria);
    const int settore = pds::intero(busta, pds::buste::BU_SETTORE);
    if (fnIsCategoriaSpettacoloSport(dipendente, categoria) != 1 || settore == 0) return 0;
    std::vector<char> tabella(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(settore, 0, CODICE_TABELLA_SETTORE,
                                            "/usr/pag/base/tabae", tabella.data(), 1) != 1)
        return 0;
    for (int i = 0; i < TB_NUMERO_ENTI; ++i)
        if (std::memcmp(tabella.data() + TB_ENTI + 4 * i, "0001", 4) == 0) {
            std::memcpy(aliquota, tabella.data() + TB_ALIQUOTE + 7 * i, 7);
            return 1;
        }
    return 0;
}

void sbAccumulaBaseDipendente(const char* parametri, const char* azienda, const char* chiave,
                              const char* dipendente, const char* datiSupplementari, char* lavoro,
                              const char* codice, int* qualificato) {
    const int numeroAzienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const std::string nome = percorsoArchivioLav(numeroAzienda, "mtele");
    isam::ArchivioAperto mt(nome, 'r', 'm');
    if (!mt) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mt.errore(), nome);
        return;
    }
    const char* lavoratore = pds::posto(dipendente, pds::dip::DIP_CODICE_LAVORATORE);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const int anno = pds::intero(chiave, pds::mtele::MT_ANNO),
              mese = pds::intero(chiave, pds::mtele::MT_MESE);
    std::vector<char> r(static_cast<std::size_t>(std::max(mt.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(mt.lunghezzaRecord()));
    // The key up to the worker: type, month, year and position.
    std::memcpy(r.data(), chiave, pds::mtele::MT_POSIZIONE.fine());
    std::memcpy(pds::posto(r.data(), pds::mtele::MT_LAVORATORE), lavoratore, 16);
    pds::setIntero(r.data(), pds::mtele::MT_PROGRESSIVO, 0);
    std::vector<char> teleR(LUNGHEZZA_RECORD, 0), teleR2(LUNGHEZZA_GRANDE, 0),
        teleP(LUNGHEZZA_RECORD, 0);
    for (int rc = mt.leggiDaChiave(letto); rc == 0; rc = mt.leggiSuccessivo(letto)) {
        if (std::memcmp(r.data(), chiave, 2) != 0 ||
            pds::intero(r.data(), pds::mtele::MT_ANNO) != anno ||
            pds::intero(r.data(), pds::mtele::MT_MESE) != mese ||
            std::memcmp(pds::posto(r.data(), pds::mtele::MT_POSIZIONE),
                        pds::posto(chiave, pds::mtele::MT_POSIZIONE), 10) != 0 ||
            std::memcmp(pds::posto(r.data(), pds::mtele::MT_LAVORATORE), lavoratore, 16) != 0)
            break;
        if (*pds::posto(r.data(), pds::mtele::MT_OPZIONE_N) == 'S') continue;
        const char lettera = r[1];
        if (fnAccessoRecordTeleR(numeroAzienda, r.data(), teleR.data(), lettera, ACCESSO_LEGGI) !=
                0 ||
            fnAccessoRecordTeleR2(numeroAzienda, r.data(), teleR2.data(), lettera, ACCESSO_LEGGI) !=
                0 ||
            fnAccessoRecordTeleP(numeroAzienda, r.data(), teleP.data(), lettera, ACCESSO_LEGGI) !=
                0)
            continue;
        Contesto c{parametri, r.data(),          teleR.data(), false,     lavoro,
                   azienda,   datiSupplementari, codice,       dipendente};
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, numero, "ABCIL", 0, mese, 32,
                                                           0, 0, fnBaseContributivaBusta, &c);
        if (!c.contata) continue;

        Dec contributi = pds::dec(teleR.data(), pds::tele_r::TR_CONTRIBUTO);
        for (int o : TP_CONTRIBUTI)
            contributi += campi::decimale(teleP.data(), o);
        char voci[7];
        Dec::daIntero(0).salva(voci, 7);
        fnTotaleVociTeleRV_NC(numeroAzienda, anno, mese,
                              pds::posto(r.data(), pds::mtele::MT_POSIZIONE), lavoratore,
                              pds::intero(r.data(), pds::mtele::MT_PROGRESSIVO),
                              pds::intero(teleR.data(), pds::tele_r::TR_PROGRESSIVO_2), voci);
        aggiungi(lavoro, LV_CONTRIBUTI, contributi + Dec::carica(voci, 7));
        for (const pds::Campo* quota : TR2_QUOTE)
            aggiungi(lavoro, LV_QUOTA_DIPENDENTE, pds::dec(teleR2.data(), *quota));
        const int32_t offsetSezioni[] = {109};
        fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetSezioni, numeroAzienda, 'C', anno,
                                    mese, pds::posto(r.data(), pds::mtele::MT_POSIZIONE),
                                    lavoratore, pds::intero(r.data(), pds::mtele::MT_PROGRESSIVO),
                                    pds::intero(teleR.data(), pds::tele_r::TR_PROGRESSIVO_2),
                                    lavoro + LV_SEZIONI, 0, 0);
        fnTotaleAltriIncentiviTeleRil(numeroAzienda, r.data(), numero, codice,
                                      lavoro + LV_ALTRI_ESONERI);
        char uno[7];
        Dec::daIntero(1).salva(uno, 7);
        fnMarcaCodiceTeleRil(numeroAzienda, pds::intero(parametri, pds::parametri::PAR_ANNO),
                             pds::intero(parametri, pds::parametri::PAR_MESE),
                             pds::posto(chiave, pds::mtele::MT_POSIZIONE), numero, codice, uno);
        if (qualificato != nullptr) *qualificato = 1;
    }
}

}  // namespace kal::filing
