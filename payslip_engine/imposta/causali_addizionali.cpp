#include "payslip_engine/imposta/causali_addizionali.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/addizionali_rate.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rimborso_acconti_2011.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr std::size_t LUNGHEZZA_PERSONALIZZAZIONE = 6;

std::string_view personalizzazioneDi(const char* testo) {
    return {testo, strnlen(testo, LUNGHEZZA_PERSONALIZZAZIONE)};
}

// Reads on key 3 of the open definition archive, from the personalisation and code 0, the
// definitions of that personalisation, and hands each to `prendi` until it takes one. 1 taken
// (the record in `definizione`), 0 none (`primoErrore` holds the error of the first read when
// that one failed), or the error of a failed positioning.
template <class Prendi>
int cercaDefinizione(isam::ArchivioAperto& causa, std::string_view personalizzazione,
                     char* definizione, int* primoErrore, Prendi prendi) {
    *primoErrore = 0;
    const int rc = causa.selezionaChiave(ca::CHIAVE_PERSONALIZZAZIONE);
    if (rc != 0) {
        *primoErrore = rc;
        return 0;
    }
    std::vector<char> immagine(static_cast<std::size_t>(causa.lunghezzaRecord()), 0);
    if (immagine.size() < static_cast<std::size_t>(ca::tracciato.lunghezza)) {
        *primoErrore = isam::ELUNGHEZZA;
        return 0;
    }
    pds::setTesto(immagine.data(), ca::CA_CLASSE, personalizzazione);
    pds::setLettera(immagine.data(), ca::CA_TIPO, '\0');
    pds::setIntero(immagine.data(), ca::CA_CODICE, 0);
    int letto = causa.leggiDaChiave(immagine);
    if (letto != 0) *primoErrore = letto;
    for (; letto == 0; letto = causa.leggiSuccessivo(immagine)) {
        if (!pds::inizia(immagine.data(), ca::CA_CLASSE, personalizzazione)) break;
        if (prendi(immagine.data())) {
            std::memcpy(definizione, immagine.data(), ca::tracciato.lunghezza);
            return 1;
        }
    }
    return 0;
}

// Fills row n as a calculated row of the definition with `importo` (rounded to the currency) as
// its unit value.
void impostaRigaDaDefinizione(CalcoloBustaContext* ctx, int n, const char* definizione,
                              const Dec& importo) {
    sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, importo);
}

Dec arrotondato(Dec valore) {
    char importo[7];
    valore.salva(importo, 7);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    return Dec::carica(importo, 7);
}

// The surcharge withholdings and the suspension twin each of them takes.
struct Addizionale {
    std::string_view personalizzazione;
    const char* gemella;
};
constexpr Addizionale ADDIZIONALI[] = {
    {"COMUN ", "COMSOS"}, {"REGION", "REGSOS"}, {"COMACC", "ACCSOS"}};

const Addizionale* addizionaleDi(std::string_view personalizzazione) {
    for (const Addizionale& a : ADDIZIONALI)
        if (a.personalizzazione == personalizzazione) return &a;
    return nullptr;
}

}  // namespace

int fnInserisciCausaleAddizionale(CalcoloBustaContext* ctx, const char* personalizzazione,
                                  int selezione, char segno, int* conteggio,
                                  isam::ArchivioAperto& causa) {
    if (ctx == nullptr || personalizzazione == nullptr || conteggio == nullptr) return 0;
    // Never past the last row of the grid: the table is the caller's memory.
    if (*conteggio < 0 || *conteggio >= RIGHE) return 0;
    if (fnOpzioneDittaDataDipendenteMese(ctx) != 0) return 0;
    const std::string_view nome = personalizzazioneDi(personalizzazione);
    const Addizionale* addizionale = addizionaleDi(nome);
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return 0;
    }
    // The surcharges take the instalment of their plan; the tax-assistance (730) items the amount
    // of the month, and the instalment-interest items also the interest and its rate.
    char quota[7] = {}, secondo[7] = {}, percentuale[7] = {};
    if (addizionale != nullptr) {
        if (fnImportoRataAddizionale(ctx, quota, selezione) == 0) return 0;
    } else if (fnImportoAssistenzaFiscaleNumerica(ctx, selezione, quota, secondo, percentuale) ==
               0) {
        return 0;
    }
    const Dec importo = Dec::carica(quota, 7);

    char definizione[DIMENSIONE_RECORD] = {};
    int primoErrore = 0;
    const int trovata = cercaDefinizione(
        causa, nome, definizione, &primoErrore,
        [segno](const char* d) { return segno == ' ' || pds::lettera(d, ca::CA_SEGNO) == segno; });
    if (trovata != 1) {
        if (primoErrore != 0 && primoErrore != isam::ENOREC && primoErrore != isam::ENOCURR)
            sbErroreLetturaArchivio(ARCHIVIO_CAUSA, primoErrore);
        else if (nome != "COMACC")
            fnSegnalaPersonalizzazioneAssente(std::string(nome).c_str());
        return 0;
    }
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) return 0;

    const int n = *conteggio;
    impostaRigaDaDefinizione(ctx, n, definizione, arrotondato(importo));
    if (addizionale == nullptr && fnCausaleImportoConPercentuale(personalizzazione) == 1) {
        pds::setDec(riga(ctx, n), rcb::RCB_IMPORTO, arrotondato(Dec::carica(secondo, 7)));
        pds::setDec(riga(ctx, n), rcb::RCB_PERCENTUALE, Dec::carica(percentuale, 7));
    }
    pds::setLettera(riga(ctx, n), rcb::RCB_BLOCCATA, 1);
    ++*conteggio;
    if (addizionale != nullptr &&
        pds::lettera(ctx->anagraficaDipendente, dip::DIP_RITENUTE_SOSPESE) == 'S')
        sbInserisciCausaleSospensione(ctx, addizionale->gemella, quota, conteggio, causa,
                                      pds::dipc::DC_SOSPENSIONE_ADDIZIONALI);
    return 1;
}

int fnInserisciCausaleAssistenzaFiscale(CalcoloBustaContext* ctx, const char* personalizzazione,
                                        const char* importo, int* conteggio,
                                        isam::ArchivioAperto& causa) {
    if (ctx == nullptr || personalizzazione == nullptr || importo == nullptr ||
        conteggio == nullptr)
        return 0;
    if (*conteggio < 0 || *conteggio >= RIGHE) return 0;
    if (fnDomandaRicezione730(ctx) != 0) return 0;
    const char* busta = ctx->recordBusta;
    const bool principale =
        pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
    // Outside the main payslip of the 730 months only a termination that must refund a net
    // credit takes the refund.
    if ((pds::intero(busta, bu::BU_MESE) < ctx->progressivi.primoMeseRate || !principale) &&
        fnControllaEsitoRimborsiAssistenzaFiscale(ctx, 1) == 0)
        return 0;
    const Dec valore = Dec::carica(importo, 7);
    if (valore <= Dec{}) return 0;
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return 0;
    }
    const std::string_view nome = personalizzazioneDi(personalizzazione);
    char definizione[DIMENSIONE_RECORD] = {};
    int primoErrore = 0;
    if (cercaDefinizione(causa, nome, definizione, &primoErrore, [](const char* d) {
            return pds::lettera(d, ca::CA_SEGNO) == '+';
        }) != 1) {
        if (primoErrore != 0 && primoErrore != isam::ENOREC && primoErrore != isam::ENOCURR)
            sbErroreLetturaArchivio(ARCHIVIO_CAUSA, primoErrore);
        else
            fnSegnalaPersonalizzazioneAssente(std::string(nome).c_str());
        return 0;
    }
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) return 0;
    const int n = *conteggio;
    impostaRigaDaDefinizione(ctx, n, definizione, arrotondato(valore));
    pds::setLettera(riga(ctx, n), rcb::RCB_BLOCCATA, 1);
    ++*conteggio;
    return 1;
}

void sbInserisciCausaleSospensione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                   const char* importo, int* rigaLibera,
                                   isam::ArchivioAperto& causa, const pds::Campo& segnoDipc) {
    const char* anagrafica = ctx->anagraficaDipendente;
    std::vector<char> datiDipc(pds::dipc::tracciato.lunghezza, 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiDipc.data(), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO), 1, 0) != 0)
        return;
    const char* busta = ctx->recordBusta;
    // The suspension lasts up to the month of its end date.
    if (fnConfrontaDataMeseAnno(pds::posto(anagrafica, dip::DIP_DATA_SOSPENSIONE),
                                pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                                0) < 0)
        return;
    const std::string_view nome = personalizzazioneDi(personalizzazione);
    const Dec valore = Dec::carica(importo, 7);
    if (nome != "ACCSOS") {
        if (valore < Dec{}) return;
        if (valore == Dec{}) {
            sbEliminaRighePersonalizzazione(ctx, std::string(nome).c_str());
            return;
        }
    }

    const bool categoria7 = pds::lettera(datiDipc.data(), segnoDipc) == 'X';
    char definizione[DIMENSIONE_RECORD] = {};
    int primoErrore = 0;
    const int trovata =
        cercaDefinizione(causa, nome, definizione, &primoErrore, [categoria7](const char* d) {
            return pds::lettera(d, ca::CA_SEGNO) == '+' &&
                   (pds::lettera(d, ca::CA_CATEGORIA) == '7') == categoria7;
        });
    if (trovata != 1) {
        if (primoErrore != 0 && primoErrore != isam::ENOREC && primoErrore != isam::ENOCURR)
            sbErroreLetturaArchivio(ARCHIVIO_CAUSA, primoErrore);
        else
            fnSegnalaPersonalizzazioneAssente(std::string(nome).c_str());
        return;
    }
    const int codice = pds::intero(definizione, ca::CA_CODICE);
    const Dec suaValuta = arrotondato(valore);
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        if (codiceRiga(ctx, n) != codice) continue;
        char* r = riga(ctx, n);
        if (pds::lettera(r, rcb::RCB_BLOCCATA) == 1) return;
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, suaValuta);
        pds::setDec(r, rcb::RCB_IMPORTO, suaValuta);
        return;
    }
    if (*rigaLibera < 0 || *rigaLibera >= RIGHE) return;
    if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) return;
    impostaRigaDaDefinizione(ctx, *rigaLibera, definizione, suaValuta);
    ++*rigaLibera;
}

}  // namespace kal::payslip

namespace kal::payslip {

namespace {

// The year of the advances withheld at 99 % of the tax and refunded down to 82 %.
constexpr int ANNO_ACCONTI_RIDOTTI = 2011;

}  // namespace

int fnVisitaBustaAccontoIrpef2011(char* busta, void* dati) {
    int* flag = static_cast<int*>(dati);
    *flag = 1;
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    for (int i = 0; i < pds::cbuste::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), pds::cbuste::CB_CODICE, i);
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                0) != 1)
            continue;
        const std::string_view nome = pds::testo(definizione.data(), ca::CA_CLASSE);
        if ((nome == "IRPAC2" || nome == "IRPAC4") &&
            pds::lettera(definizione.data(), ca::CA_SEGNO) == '+') {
            *flag = 0;
            return 2;
        }
    }
    return 1;
}

int fnRimborsoAccontiIrpef2011(CalcoloBustaContext* ctx, int* conteggio,
                               isam::ArchivioAperto& causa) {
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, dip::DIP_RIMBORSO_ACCONTI_2011) != 'S') return -1;
    const char* busta = ctx->recordBusta;
    const char stato = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
    if (pds::intero(busta, bu::BU_ANNO) != ANNO_ACCONTI_RIDOTTI ||
        pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0 ||
        stato == '2' || stato == '4' || stato == '7')
        return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (mese == 12) {
        // The base payslips of November and December before this one: at least one, and none
        // that already refunded. The payslip itself is not looked at, so that its own refund
        // does not stop it from being worked out again.
        int flag = 0;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(ANNO_ACCONTI_RIDOTTI, 11, dipendente,
                                                           "B", -1, 12, 'B', 0, 0,
                                                           fnVisitaBustaAccontoIrpef2011, &flag);
        if (flag != 1) return 0;
    } else if (mese != 11) {
        return 0;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), anno, dipendente, 1, 1) != 0)
        return 0;
    char importo[7];
    const Dec secondo = pds::dec(altri.data(), pds::dipd::DD_SECONDO_ACCONTO_IRPEF);
    if (!secondo.zero()) {
        const Dec rimborso = labor::fnRimborsoAccontoIrpef2011(
            pds::dec(altri.data(), pds::dipd::DD_PRIMO_ACCONTO_IRPEF), secondo);
        rimborso.salva(importo, 7);
        if (!rimborso.zero())
            fnInserisciCausaleAssistenzaFiscale(ctx, "IRPAC2", importo, conteggio, causa);
    }
    std::vector<char> supplementari(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno,
                                                                 dipendente, 1, 1) != 0)
        return 0;
    const Dec secondoDati = pds::dec(supplementari.data(), pds::dipa::DA_SECONDO_ACCONTO_IRPEF);
    if (secondoDati.zero()) return 0;
    const Dec rimborso = labor::fnRimborsoAccontoIrpef2011(
        pds::dec(supplementari.data(), pds::dipa::DA_PRIMO_ACCONTO_IRPEF), secondoDati);
    rimborso.salva(importo, 7);
    if (!rimborso.zero())
        fnInserisciCausaleAssistenzaFiscale(ctx, "IRPAC4", importo, conteggio, causa);
    return 0;
}

}  // namespace kal::payslip
