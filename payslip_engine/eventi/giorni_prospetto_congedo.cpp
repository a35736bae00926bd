#include "payslip_engine/eventi/giorni_prospetto_congedo.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cal = pds::calenda;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;
using core::Dec;
using valori::dividi;

constexpr int DIMENSIONE = 2048;

bool congedoConor(std::string_view p) {
    return p.substr(0, 5) == "CONOR" || p.substr(0, 6) == "CDVVGG" || p.substr(0, 6) == "CDVVHH";
}

// The leave month is August 2022 or later.
bool daAgosto2022(const char* prospetto) {
    const int anno = pds::intero(prospetto, pm::PM_ANNO_CALENDARIO);
    return anno > 2022 || (anno == 2022 && pds::intero(prospetto, pm::PM_MESE_CALENDARIO) >= 8);
}

bool convenzionale(const char* anagrafica) {
    return pds::lettera(anagrafica, di::DIP_TIPO_DIPENDENTE) != 'N' &&
           pds::lettera(anagrafica, di::DIP_REGIME_COOPERATIVA) == 'S';
}

// A cooperative member's conventional monthly pay is divided by the days of the period's
// conventional minimum.
void divisoreConvenzionale(const CalcoloBustaContext* ctx, char* prospetto) {
    const Dec giorni = valori::leggi(ctx->contributiInps.giorniMinimale);
    if (giorni.zero()) {
        base::segnalaDiagnostica(
            "Prospetto indennit\xe0 congedo: il contratto del socio di cooperativa non ha i "
            "giorni della retribuzione convenzionale del periodo");
        return;
    }
    pds::setDec(prospetto, pm::PM_DIVISORE_GIORNALIERO, giorni);
}

}  // namespace

bool fnQualificaAGiorniProspetto(const CalcoloBustaContext* ctx, const char* qualifica,
                                 const char* tabellaIndennita) {
    switch (ctx->tabelle.codiceRetribuzioneQualifica[0]) {
        case 'O':
            return true;
        case 'C':
            return pds::lettera(qualifica, tq::TQ_538) == '2';
        case 'A':
            return pds::lettera(tabellaIndennita, tc::TC_GIORNI_CONTATI_QUALIFICA_A) == '2';
        case 'L':
            return pds::lettera(tabellaIndennita, tc::TC_GIORNI_CONTATI_QUALIFICA_L) == '2';
        default:
            return false;
    }
}

void sbGiorniVociGORIP(const char* bustaRiferimento, char* prospetto, const char* anagrafica) {
    pds::setDec(prospetto, pm::PM_GIORNI_FERIE, Dec{});
    pds::setDec(prospetto, pm::PM_GIORNI_ASSENZE, Dec{});
    pds::setDec(prospetto, pm::PM_GIORNI_RIPOSO, Dec{});
    std::vector<char> causali(DIMENSIONE, '\0');
    const int rc = labor::files::fnLAVLeggiRecordCausaleW32(bustaRiferimento, causali.data(), 1, 0);
    if (rc < 0) {
        sbErroreAperturaArchivio("cbuste", isam::get_iserrno());
        return;
    }
    if (rc != 0) return;
    const Dec orePerGiorno = pds::dec(anagrafica, di::DIP_ORE_GIORNALIERE);
    std::vector<char> d(DIMENSIONE, '\0');
    for (int i = 0; i < 40; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        const int letta =
            labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", d.data(), 1);
        if (letta < 0) {
            sbErroreAperturaArchivio("/usr/pag/base/causa", isam::get_iserrno());
            return;
        }
        if (letta != 1) continue;
        Dec q = pds::dec(causali.data(), cb::CB_QUANTITA, i);
        if (pds::lettera(d.data(), ca::CA_UNITA) == 'H') q = dividi(q, orePerGiorno);
        const char gruppo = pds::lettera(d.data(), ca::CA_GRUPPO);
        const std::string p(pds::testo(d.data(), ca::CA_CLASSE));
        if (gruppo == 'F') {
            valori::aggiungi(prospetto, pm::PM_GIORNI_FERIE, q);
        } else if (gruppo == '1' || gruppo == '3' || gruppo == '5' || gruppo == '6') {
            valori::aggiungi(prospetto, pm::PM_GIORNI_ASSENZE, q);
        } else if (gruppo == '2' || gruppo == '7' || gruppo == '8' || p == "GORIP " ||
                   p == "NGORI1" || p == "NGORI2" || p == "NGORI3") {
            valori::aggiungi(prospetto, pm::PM_GIORNI_RIPOSO, q);
            const Dec lavorati = pds::dec(prospetto, pm::PM_GIORNI_MESE_RIFERIMENTO);
            if (q <= Dec::daIntero(1) && lavorati >= q)
                pds::setDec(prospetto, pm::PM_GIORNI_MESE_RIFERIMENTO, lavorati - q);
        }
    }
}

void sbDivisoreCongedoConor(CalcoloBustaContext* ctx, char* prospetto, const char* anagrafica,
                            const char* personalizzazione) {
    if (convenzionale(anagrafica)) {
        divisoreConvenzionale(ctx, prospetto);
        return;
    }
    switch (pds::lettera(prospetto, pm::PM_TIPO_DIVISORE)) {
        case '1':
            pds::setDec(prospetto, pm::PM_DIVISORE_GIORNALIERO, Dec::daIntero(26));
            break;
        case '2':
            pds::setDec(prospetto, pm::PM_DIVISORE_GIORNALIERO,
                        pds::dec(prospetto, pm::PM_GIORNI_DIVISORE));
            break;
        case ' ':
        case '\0':
            pds::setLettera(prospetto, pm::PM_TIPO_DIVISORE, '1');
            if (congedoConor(personalizzazione) && ctx->datiNuovoConguaglio != nullptr)
                pds::setLettera(ctx->datiNuovoConguaglio, ab::AB_NC_TIPO_DIVISORE_CONGEDO, '1');
            pds::setDec(prospetto, pm::PM_DIVISORE_GIORNALIERO, Dec::daIntero(26));
            break;
        default:
            break;
    }
}

void sbDivisoreGiornalieroProspetto(CalcoloBustaContext* ctx, char* prospetto,
                                    const char* bustaRiferimento, const char* anagrafica,
                                    const char* qualifica, const char* tabellaIndennita,
                                    const char* personalizzazione) {
    char tipoPartTime = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
    if (tipoPartTime != '1' && tipoPartTime != '2' && tipoPartTime != '3')
        tipoPartTime = ctx->datiNuovoConguaglio != nullptr
                           ? pds::lettera(ctx->datiNuovoConguaglio, ab::AB_TIPO_PART_TIME)
                           : ' ';
    const char q0 = ctx->tabelle.codiceRetribuzioneQualifica[0];
    const bool mensile =
        q0 == 'D' || q0 == 'I' || (q0 == 'C' && pds::lettera(qualifica, tq::TQ_538) == '1') ||
        (q0 == 'A' && pds::lettera(tabellaIndennita, tc::TC_GIORNI_CONTATI_QUALIFICA_A) == '1') ||
        (q0 == 'L' && pds::lettera(tabellaIndennita, tc::TC_GIORNI_CONTATI_QUALIFICA_L) == '1');
    if (mensile) {
        // A period that begins with the hiring after the 1st counts its own days.
        const int32_t inizio = pds::data(bustaRiferimento, bu::BU_PERIODO_INIZIO);
        const int32_t fine = pds::data(bustaRiferimento, bu::BU_PERIODO_FINE);
        int divisore = 30;
        if (inizio != 0 && pds::data(bustaRiferimento, bu::BU_DATA_ASSUNZIONE) == inizio &&
            core::dataDaNumero(inizio).giorno != 1 && fine >= inizio)
            divisore = fine - inizio + 1;
        pds::setDec(prospetto, pm::PM_DIVISORE_GIORNALIERO, Dec::daIntero(divisore));
    } else {
        const bool fissoOre = ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                              pds::lettera(anagrafica, di::DIP_FLAG_PART_TIME) == 'S';
        if (tipoPartTime == '3' && fissoOre &&
            pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'I') {
            sbDivisoreCongedoConor(ctx, prospetto, anagrafica, personalizzazione);
        } else if (tipoPartTime == '3' && !fissoOre &&
                   pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) == 'S') {
            sbDivisoreCongedoConor(ctx, prospetto, anagrafica, personalizzazione);
        } else if (!convenzionale(anagrafica)) {
            pds::setDec(prospetto, pm::PM_DIVISORE_GIORNALIERO,
                        pds::dec(prospetto, pm::PM_GIORNI_DIVISORE));
        } else {
            divisoreConvenzionale(ctx, prospetto);
        }
    }
    if (pds::lettera(tabellaIndennita, tc::TC_MENSILITA_CONGEDO) != 'S' || !daAgosto2022(prospetto))
        return;
    const int divisoreMensilita =
        fnQualificaAGiorniProspetto(ctx, qualifica, tabellaIndennita) ? 25 : 30;
    pds::setDec(prospetto, pm::PM_DIVISORE_MENSILITA, Dec::daIntero(divisoreMensilita));
    char giornaliere[7];
    valori::scrivi(giornaliere, dividi(pds::dec(prospetto, pm::PM_MENSILITA_MESE),
                                       Dec::daIntero(divisoreMensilita)));
    if (valoriModulo().flagValuta == 0) labor::svc4::fnArrotondLire_EuroW32(giornaliere, 0, 0);
    pds::setDec(prospetto, pm::PM_MENSILITA_GIORNALIERE, valori::leggi(giornaliere));
}

namespace {

// A home worker's work order: the first day the work was handed to him and the last day it came
// back, over the lines of the order.
struct Commessa {
    int anno = 0;
    int mese = 0;
    int numero = 0;
    int32_t primo = 0;
    int32_t ultimo = 0;
    bool completa = true;
};

// The days of the order's span that are not Sundays or holidays on a Sunday ('D', 'E') of the
// employee's calendar (patron saint set); -1 when the calendar cannot be opened (told).
int giorniLavorativiCommessa(CalcoloBustaContext* ctx, const Commessa& c) {
    constexpr int MESI = 24;
    const core::DataCivile da = core::dataDaNumero(c.primo);
    const core::DataCivile a = core::dataDaNumero(c.ultimo);
    std::string giorni(static_cast<std::size_t>(MESI * cal::CELLE_MESE + 2), ' ');
    if (fnOreGiorniCalendarioIntervallo(ctx, da.mese, da.anno, a.mese, a.anno, giorni.data()) != 0)
        return -1;
    // The first character stands before the 1st of the first month.
    const int32_t inizioMese = core::numeroGiorno(da.anno, da.mese, 1);
    const auto dal = static_cast<std::size_t>(c.primo - inizioMese + 1);
    const auto al = static_cast<std::size_t>(c.ultimo - inizioMese + 1);
    int conteggio = 0;
    for (std::size_t i = dal; i <= al && i < giorni.size(); ++i) {
        const char tipo = giorni[i];
        if (tipo == ' ') break;
        if (tipo != 'D' && tipo != 'E') ++conteggio;
    }
    return conteggio;
}

}  // namespace

// The daily pay of a home worker is the pay of his work orders over the working days they took:
// the orders are those whose lines the reference payslip paid (its home-work pay is the gross of
// the statement), found among his lines from the year before up to the payslip's month; an order
// counts when every line has come back.
int sbGiorniLavoroDomicilio(const char* bustaRiferimento, char* prospetto,
                            const char* /*anagrafica*/, CalcoloBustaContext* ctx) {
    namespace dm = pds::domi;
    pds::setDec(prospetto, pm::PM_DIVISORE_GIORNALIERO, Dec{});
    const int anno = pds::intero(bustaRiferimento, bu::BU_ANNO);
    const int mese = pds::intero(bustaRiferimento, bu::BU_MESE);
    const int dipendente = pds::intero(bustaRiferimento, bu::BU_DIPENDENTE);
    isam::ArchivioAperto domi(ARCHIVIO_DOMI, 'r', 'm');
    if (!domi) {
        sbErroreAperturaArchivio(ARCHIVIO_DOMI, domi.errore());
        return 1;
    }
    std::vector<char> linea(std::max<std::size_t>(static_cast<std::size_t>(domi.lunghezzaRecord()),
                                                  dm::tracciato.lunghezza),
                            '\0');
    pds::setLettera(linea.data(), dm::DO_TIPO, 'B');
    pds::setIntero(linea.data(), dm::DO_ANNO, anno - 1);
    std::vector<Commessa> commesse;
    if (domi.selezionaChiave(1) == 0) {
        for (int rc = domi.leggiDaChiave(linea); rc == 0; rc = domi.leggiSuccessivo(linea)) {
            const char* l = linea.data();
            if (pds::lettera(l, dm::DO_TIPO) != 'B') break;
            const int annoLinea = pds::intero(l, dm::DO_ANNO);
            if (annoLinea > anno) break;
            const int meseLinea = pds::intero(l, dm::DO_MESE);
            if (pds::intero(l, dm::DO_DIPENDENTE) != dipendente ||
                (annoLinea == anno && meseLinea > mese) ||
                pds::intero(l, dm::DO_ANNO_BUSTA) != anno ||
                pds::intero(l, dm::DO_MESE_BUSTA) != mese)
                continue;
            const int numero = pds::intero(l, dm::DO_11);
            auto it = std::find_if(commesse.begin(), commesse.end(), [&](const Commessa& c) {
                return c.anno == annoLinea && c.mese == meseLinea && c.numero == numero;
            });
            if (it == commesse.end())
                it = commesse.insert(commesse.end(), Commessa{annoLinea, meseLinea, numero});
            const int32_t inizio = pds::data(l, dm::DO_INIZIO_PERIODO);
            const int32_t fine = pds::data(l, dm::DO_FINE_PERIODO);
            if (inizio <= 0 || fine < inizio) {
                it->completa = false;
                continue;
            }
            if (it->primo == 0 || inizio < it->primo) it->primo = inizio;
            if (fine > it->ultimo) it->ultimo = fine;
        }
    }
    int giorni = 0;
    for (const Commessa& c : commesse) {
        if (!c.completa || c.primo == 0) continue;
        const int n = giorniLavorativiCommessa(ctx, c);
        if (n < 0) return 1;
        giorni += n;
    }
    if (giorni == 0) {
        base::segnalaDiagnostica(
            "Prospetto indennit\xe0 congedo: nessuna commessa di lavoro a domicilio riconsegnata "
            "e pagata nella busta di riferimento; senza i giorni lavorativi delle commesse il "
            "prospetto non \xe8 calcolato");
        return 1;
    }
    pds::setDec(prospetto, pm::PM_DIVISORE_GIORNALIERO, Dec::daIntero(giorni));
    return 0;
}

int fnCalendarioHaGiorniSDipendente(const char* /*riservato*/, const char* anagrafica,
                                    CalcoloBustaContext* ctx) {
    const int codice =
        fnCodiceCalendarioDipendente(ctx, pds::intero(anagrafica, di::DIP_CODICE_ORARIO));
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return -1;
    }
    std::vector<char> record(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    pds::setIntero(record.data(), cal::CA_CODICE, codice);
    pds::setIntero(record.data(), cal::CA_ANNO, ctx->annoRiferimento);
    if (calenda.leggiEsatto(record) != 0) return -1;
    const int mese = ctx->meseRiferimento;
    if (mese < 1 || mese > 12) return 0;
    labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), ctx->recordDitta, mese, anagrafica,
                                                 -1, ctx->annoRiferimento);
    const std::string griglia(pds::testo(record.data(), cal::CA_GRIGLIA, mese - 1));
    return griglia.find('S') != std::string::npos ? 1 : 0;
}

}  // namespace kal::payslip
