#include "payslip_engine/calendario/giorni_mese.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace dt = pds::ditte;
using core::Dec;

constexpr int CELLE = 42;

// A date of the payslip in the given month of the given year: its day, else 0.
int giornoNelMese(int32_t data, int anno, int mese) {
    if (data <= 0) return 0;
    const core::DataCivile c = core::dataDaNumero(data);
    return c.anno == anno && c.mese == mese ? c.giorno : 0;
}

// The calendar record of the employee for the year, with the company's patron-saint day: 0 read,
// 1 none for that year, -1 the archive could not be opened (told).
int leggiCalendario(CalcoloBustaContext* ctx, int anno, int mese, std::vector<char>& record) {
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return -1;
    }
    record.assign(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    const int codice = fnCodiceCalendarioDipendente(
        ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO));
    pds::setIntero(record.data(), cal::CA_CODICE, codice);
    pds::setIntero(record.data(), cal::CA_ANNO, anno);
    if (calenda.leggiEsatto(record) != 0) return 1;
    labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), ctx->recordDitta, mese,
                                                 ctx->anagraficaDipendente, -1, -1);
    return 0;
}

// The day kinds of the month in day order (cells outside the month left out).
std::string giorniDelMese(const std::vector<char>& record, int mese) {
    std::string giorni;
    const char* celle = pds::posto(record.data(), cal::CA_GRIGLIA, mese - 1);
    for (int i = 0; i < CELLE; ++i)
        if (celle[i] != 'N') giorni.push_back(celle[i]);
    return giorni;
}

bool nonLavorativo(char tipo) {
    return tipo == 'D' || tipo == 'E' || tipo == 'S';
}

// The month is partial when the payslip's hiring falls inside it after day 1, or when the
// employment ends on a day other than the last of its month.
bool meseParziale(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (giornoNelMese(pds::data(busta, bu::BU_DATA_ASSUNZIONE), anno, mese) > 1) return true;
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione <= 0) return false;
    const core::DataCivile c = core::dataDaNumero(cessazione);
    return c.giorno != core::giorniNelMese(c.anno, c.mese);
}

// The working days of month `mese` of the calendar `record` (letto 0 when it was read) for an
// employment that begins and ends on the payslip's hiring and termination dates, with the
// master's days of the month when there is no calendar. `zeroSenzaCalendario` keeps the count
// at 0 for a termination in the month when no calendar was read.
int contaGiorniLavorativi(const std::vector<char>& record, int letto, const char* anagrafica,
                          const char* busta, int anno, int mese, bool zeroSenzaCalendario) {
    const std::string tipi = letto == 0 ? giorniDelMese(record, mese) : std::string();
    const int fine = giornoNelMese(pds::data(busta, bu::BU_DATA_CESSAZIONE), anno, mese);
    const int inizio = giornoNelMese(pds::data(busta, bu::BU_DATA_ASSUNZIONE), anno, mese);

    // Up to the termination the working days; after it the 4 November, holiday and 'R' days.
    int lavoratiFinoCessazione = 0;
    int dopoCessazione = 0;
    if (fine > 0) {
        for (int g = 1; g <= static_cast<int>(tipi.size()); ++g) {
            const char t = tipi[static_cast<std::size_t>(g - 1)];
            if (g <= fine) {
                if (!nonLavorativo(t)) ++lavoratiFinoCessazione;
            } else if (t == 'C' || t == 'F' || t == 'R') {
                ++dopoCessazione;
            }
        }
    }
    if (inizio > 1) {
        int mancanti = 0;
        int festiviDaAssunzione = 0;
        int lavorativiDaAssunzione = 0;
        for (int g = 1; g <= static_cast<int>(tipi.size()); ++g) {
            const char t = tipi[static_cast<std::size_t>(g - 1)];
            if (g < inizio) {
                if (!nonLavorativo(t)) ++mancanti;
            } else if (t == 'C' || t == 'F' || t == 'R') {
                ++festiviDaAssunzione;
            } else if (t == 'L') {
                ++lavorativiDaAssunzione;
            }
        }
        return fine > 0 ? dopoCessazione + lavoratiFinoCessazione - festiviDaAssunzione - mancanti
                        : lavorativiDaAssunzione;
    }
    if (fine > 0 && lavoratiFinoCessazione == 0 && (letto == 0 || zeroSenzaCalendario)) return 0;
    if (letto != 0)
        return static_cast<int>(pds::dec(anagrafica, dip::DIP_ORE_MENSILI).parteIntera());
    if (fine > 0) {
        return lavoratiFinoCessazione + dopoCessazione -
               pds::intero(record.data(), cal::CA_GIORNI_R, mese - 1) -
               pds::intero(record.data(), cal::CA_FESTIVI, mese - 1) -
               pds::intero(record.data(), cal::CA_4_NOVEMBRE, mese - 1);
    }
    return pds::intero(record.data(), cal::CA_LAVORATIVI, mese - 1);
}

}  // namespace

int fnGiorniLavorativiCalendarioMese(CalcoloBustaContext* ctx, int* giorni) {
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    if (mese < 1 || mese > 12) return 1;
    std::vector<char> record;
    const int letto = leggiCalendario(ctx, anno, mese, record);
    if (letto < 0) return 1;
    *giorni = contaGiorniLavorativi(record, letto, ctx->anagraficaDipendente, ctx->recordBusta,
                                    anno, mese, true);
    return 0;
}

void sbGiorniLavorativiCalendarioMese(const char* ditta, const char* anagrafica, const char* busta,
                                      int anno, int mese, int* giorni) {
    *giorni = 0;
    if (mese < 1 || mese > 12) return;
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return;
    }
    std::vector<char> record(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    pds::setIntero(record.data(), cal::CA_CODICE, pds::intero(anagrafica, dip::DIP_CODICE_ORARIO));
    pds::setIntero(record.data(), cal::CA_ANNO, anno);
    const int letto = calenda.leggiEsatto(record) == 0 ? 0 : 1;
    if (letto == 0)
        labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), ditta, mese, anagrafica, -1,
                                                     -1);
    *giorni = contaGiorniLavorativi(record, letto, anagrafica, busta, anno, mese, false);
}

int fnMeseParzialeRateiMensili(const CalcoloBustaContext* ctx) {
    if (pds::lettera(ctx->recordDitta, dt::DT_MATURAZIONE_TREDICESIMA) != '3' ||
        pds::lettera(ctx->anagraficaDipendente, dip::DIP_TIPO_TREDICESIMA) != 'M')
        return 0;
    return meseParziale(ctx) ? 1 : 0;
}

int fnMeseParzialeMaturazione(const CalcoloBustaContext* ctx, char tipo) {
    const char impostazione = tipo == 'F' ? pds::lettera(ctx->recordDitta, dt::DT_MATURAZIONE_FERIE)
                              : tipo == 'P'
                                  ? pds::lettera(ctx->recordDitta, dt::DT_MATURAZIONE_PERMESSI)
                                  : '\0';
    if (impostazione != '2' ||
        pds::lettera(ctx->anagraficaDipendente, dip::DIP_MATURAZIONE_FERIE) != 'M')
        return 0;
    return meseParziale(ctx) ? 1 : 0;
}

int fnRapportoGiorniMeseParziale(const CalcoloBustaContext* ctx, char* rapporto) {
    if (fnMeseParzialeRateiMensili(ctx) == 0) return 0;
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int giorniMese = core::giorniNelMese(anno, mese);
    const int dal =
        std::max(1, giornoNelMese(pds::data(busta, bu::BU_DATA_ASSUNZIONE), anno, mese));
    const int fineNelMese = giornoNelMese(pds::data(busta, bu::BU_DATA_CESSAZIONE), anno, mese);
    const int al = fineNelMese > 0 ? fineNelMese : giorniMese;
    const int giorniRapporto = al - dal + 1;
    // A termination before the hiring leaves no employment days to divide by.
    if (giorniMese <= 0 || giorniRapporto <= 0 || giorniMese < giorniRapporto) return 0;
    const Dec valore = Dec::dividi(Dec::daIntero(giorniMese), Dec::daIntero(giorniRapporto));
    valore.salva(rapporto, 7);
    labor::svc4::fnArrotondLire_EuroW32(rapporto, 0, valoriModulo().flagValuta);
    return 1;
}

int fnGiorniFuoriRapportoMese(CalcoloBustaContext* ctx, char tipo) {
    if (fnMeseParzialeMaturazione(ctx, tipo) == 0) return 0;
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese < 1 || mese > 12) return 0;
    std::vector<char> record;
    if (leggiCalendario(ctx, anno, mese, record) != 0) return 0;
    const std::string tipi = giorniDelMese(record, mese);
    const int accrualAnno = ctx->annoRiferimento;
    const int accrualMese = ctx->meseRiferimento;
    const int assunzione =
        giornoNelMese(pds::data(busta, bu::BU_DATA_ASSUNZIONE), accrualAnno, accrualMese);
    const int cessazione =
        giornoNelMese(pds::data(busta, bu::BU_DATA_CESSAZIONE), accrualAnno, accrualMese);
    int giorni = 0;
    for (int g = 1; g <= static_cast<int>(tipi.size()); ++g) {
        const bool fuori = (assunzione > 0 && g < assunzione) || (cessazione > 0 && g > cessazione);
        const char t = tipi[static_cast<std::size_t>(g - 1)];
        if (fuori && (t == 'F' || t == 'L' || t == 'X' || t == 'Y')) ++giorni;
    }
    return giorni;
}

void sbPagaOrariaGiornaliera(const char* anagrafica, const char* /*riservato*/, char tipoPaga,
                             const char* importo, char* oraria, char* giornaliera) {
    const Dec ammontare = Dec::carica(importo, 7);
    const Dec orePartTime = pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
    const Dec giorniMese = pds::dec(anagrafica, dip::DIP_ORE_MENSILI);
    const Dec oreMese = pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
    Dec perOra;
    Dec perGiorno;
    // A zero divisor gives no pay rather than a made-up one.
    if ((tipoPaga == '2' && !orePartTime.zero()) ||
        pds::lettera(anagrafica, dip::DIP_FLAG_PART_TIME) == 'S') {
        perOra = Dec::dividi(ammontare, orePartTime);
        const Dec percentuale = pds::dec(anagrafica, dip::DIP_PERCENTUALE_PART_TIME);
        if (!percentuale.zero()) {
            const Dec pieno =
                Dec::dividi(Dec::dividi(ammontare * oreMese, orePartTime), giorniMese);
            perGiorno = Dec::dividi(pieno * percentuale, Dec::daIntero(100));
        } else {
            perGiorno = perOra * pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
        }
    } else {
        perOra = Dec::dividi(ammontare, oreMese);
        perGiorno = Dec::dividi(ammontare, giorniMese);
    }
    perOra.salva(oraria, 7);
    perGiorno.salva(giornaliera, 7);
}

}  // namespace kal::payslip
