#include "payslip_engine/causali/evento_cig_busta.hpp"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "payslip_engine/causali/ticket_evento_cig.hpp"
#include "payslip_engine/cig/archivio_eventi_cig.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/evento_aspettativa_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/presenze_azienda.hpp"

namespace kal::payslip {

namespace {

namespace ec = pds::evcig;
namespace fc = pds::finestra_cig;

constexpr int RIFIUTATO = 1;

bool vuoto(std::string_view testo) {
    return testo.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

void copia(char* finestra, const pds::Campo& a, const char* evento, const pds::Campo& da) {
    std::memcpy(pds::posto(finestra, a), pds::posto(evento, da), a.lunghezza);
}
void pulisci(char* record, const pds::Campo& campo) {
    std::memset(pds::posto(record, campo), 0, campo.lunghezza);
}
void sbianca(char* record, const pds::Campo& campo) {
    std::memset(pds::posto(record, campo), ' ', campo.lunghezza);
}

// The period of the ticket: the month of the window's period when it lies in one month of one
// year, else the window's own year and month.
void periodoTicket(const char* finestra, int* anno, int* mese) {
    const core::DataCivile inizio = core::dataDaNumero(pds::data(finestra, fc::FC_PERIODO_INIZIO));
    const core::DataCivile fine = core::dataDaNumero(pds::data(finestra, fc::FC_PERIODO_FINE));
    if (inizio.anno != 0 && inizio.anno == fine.anno && inizio.mese == fine.mese) {
        *anno = inizio.anno;
        *mese = inizio.mese;
    } else {
        *anno = pds::intero(finestra, fc::FC_ANNO);
        *mese = pds::intero(finestra, fc::FC_MESE_RIFERIMENTO);
    }
}

// The window's ticket already serves another event of its period: told, the window's event
// number and ticket cleared.
bool ticketUsato(char* finestra, const pds::Campo& campoEvento, int azienda, int escluso) {
    const std::string_view ticket = pds::testo(finestra, fc::FC_TICKET);
    if (vuoto(ticket)) return false;
    int anno = 0, mese = 0;
    periodoTicket(finestra, &anno, &mese);
    char altro[2048];
    if (fnEsisteEventoCigStessoTicket(azienda, anno, mese, pds::intero(finestra, fc::FC_DIPENDENTE),
                                      escluso, ticket.data(), altro) != 1)
        return false;
    char descrizione[31] = {};
    sbRiportaDescrizioneTipologiaEventoCig(descrizione, pds::intero(altro, ec::EC_TIPO));
    descrizione[30] = '\0';
    sbAllTrim(descrizione);
    const std::string testo = fmt::format(
        "Il ticket indicato \xe8 gi\xe0 stato specificato in corrispondenza del N.Evento {} ({}) "
        "del {:02d}/{:04d}, Pos.INPS {} Unit\xe0 Produttiva {}.",
        pds::intero(altro, ec::EC_EVENTO), descrizione, pds::intero(altro, ec::EC_MESE),
        pds::intero(altro, ec::EC_ANNO), pds::intero(altro, ec::EC_POSIZIONE),
        pds::intero(altro, ec::EC_DIPENDENTE));
    fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
    pds::setIntero(finestra, campoEvento, 0);
    sbianca(finestra, fc::FC_TICKET);
    return true;
}

// Whether the rules of the supplement since March 2017 (November 2019 for derogation) apply to
// the window's kind in its period of reference; the kinds 2, 4, 5, 7 and 8 before their dates
// keep what they had.
void sistemaDal2017(char* finestra) {
    const int tipo = pds::intero(finestra, fc::FC_TIPO_CIG);
    const int periodo =
        pds::intero(finestra, fc::FC_ANNO_EVENTO) * 100 + pds::intero(finestra, fc::FC_MESE_EVENTO);
    char lettera = 'N';
    switch (tipo) {
        case 1:
        case 3:
        case 6:
        case 9:
        case 10:
        case 13:
        case 14:
            lettera = 'S';
            break;
        case 2:
        case 4:
        case 7:
            if (periodo < 201703) return;
            lettera = 'S';
            break;
        case 5:
        case 8:
            if (periodo < 201911) return;
            lettera = 'S';
            break;
        default:
            break;
    }
    pds::setLettera(finestra, fc::FC_SISTEMA_2017, lettera);
}

// The window made ready for a new event.
void nuovoEvento(char* finestra, int azienda, int dipendente, char daScrivere) {
    pds::setLettera(finestra, fc::FC_CHIUSO, 'N');
    sbianca(finestra, fc::FC_AUTORIZZAZIONE);
    pulisci(finestra, fc::FC_DATA_AUTORIZZAZIONE);
    if (labor::svc5::CheckModPresenze_Azi(azienda, 1) == 0) {
        pulisci(finestra, fc::FC_PERIODO_INIZIO);
        pulisci(finestra, fc::FC_PERIODO_FINE);
    }
    pds::setLettera(finestra, fc::FC_GENERE_RIFERIMENTO, daScrivere);
    pulisci(finestra, fc::FC_IMPORTO);
    pulisci(finestra, fc::FC_VALORE);
    sistemaDal2017(finestra);
    pds::setLettera(finestra, fc::FC_444, 'N');
    sbianca(finestra, fc::FC_TICKET);
    pds::setLettera(finestra, fc::FC_SOSPENSIONE, ' ');
    const bool riferimento = pds::lettera(finestra, fc::FC_CON_RIFERIMENTO) == 'X';
    pds::setIntero(finestra, fc::FC_MESE_CONGUAGLIO,
                   riferimento ? pds::intero(finestra, fc::FC_MESE_RIFERIMENTO) : 0);
    pds::setIntero(finestra, fc::FC_ANNO_CONGUAGLIO,
                   riferimento ? pds::intero(finestra, fc::FC_ANNO) : 0);
    char segno = pds::lettera(finestra, fc::FC_ASSEGNO_ORDINARIO);
    fnEventoAoArDaPresenze(dipendente, pds::data(finestra, fc::FC_PERIODO_INIZIO),
                           pds::data(finestra, fc::FC_PERIODO_FINE), &segno);
    pds::setLettera(finestra, fc::FC_ASSEGNO_ORDINARIO, segno);
    pds::setLettera(finestra, fc::FC_CLASSE, ' ');
    sbianca(finestra, fc::FC_TESTO);
    sbianca(finestra, fc::FC_TESTO_2);
}

// The event's data into the window.
void eventoInFinestra(char* finestra, const char* evento, const pds::Campo& campoEvento,
                      int precedente) {
    pds::setIntero(finestra, campoEvento, pds::intero(evento, ec::EC_EVENTO));
    if (precedente == 0 || precedente != pds::intero(evento, ec::EC_EVENTO))
        copia(finestra, fc::FC_CHIUSO, evento, ec::EC_CHIUSO);
    struct Coppia {
        const pds::Campo& finestra;
        const pds::Campo& evento;
    };
    const Coppia coppie[] = {
        {fc::FC_AUTORIZZAZIONE, ec::EC_DESCRIZIONE},
        {fc::FC_DATA_AUTORIZZAZIONE, ec::EC_DATA_AUTORIZZAZIONE},
        {fc::FC_PERIODO_INIZIO, ec::EC_PERIODO_INIZIO},
        {fc::FC_PERIODO_FINE, ec::EC_PERIODO_FINE},
        {fc::FC_IMPORTO, ec::EC_IMPORTO_VOCE},
        {fc::FC_VALORE, ec::EC_SOTTOTIPO},
        {fc::FC_SISTEMA_2017, ec::EC_PAGAMENTO_DIRETTO},
        {fc::FC_444, ec::EC_258},
        {fc::FC_TICKET, ec::EC_AUTORIZZAZIONE},
        {fc::FC_TESTO, ec::EC_TICKET_CISOA},
        {fc::FC_TESTO_2, ec::EC_AUTORIZZAZIONE_CISOA},
        {fc::FC_528, ec::EC_CODICI_ALTERNATIVI},
        {fc::FC_529, ec::EC_799},
        {fc::FC_TIPO_CONTRIBUZIONE, ec::EC_TIPO_CONTRIBUZIONE},
        {fc::FC_532, ec::EC_PROROGA_FONDO},
        {fc::FC_IMPORTO_2, ec::EC_IMPORTO_VOCE_2},
        {fc::FC_TESTO_3, ec::EC_TESTO_VOCE},
        {fc::FC_SOSPENSIONE, ec::EC_SOSPENSIONE},
        {fc::FC_MESE_CONGUAGLIO, ec::EC_MESE_2},
        {fc::FC_ANNO_CONGUAGLIO, ec::EC_ANNO_2},
        {fc::FC_TIPO_PROPRIO, ec::EC_ORE_NON_AUTORIZZATE},
        {fc::FC_CON_RIFERIMENTO, ec::EC_CREATO_CON_RIFERIMENTO},
        {fc::FC_PAGA_CORRENTE, ec::EC_SISTEMA_MARZO_2017},
        {fc::FC_ASSEGNO_ORDINARIO, ec::EC_435},
        {fc::FC_CLASSE, ec::EC_LETTERA_TIPO},
        {fc::FC_475, ec::EC_438},
    };
    for (const Coppia& c : coppie)
        copia(finestra, c.finestra, evento, c.evento);
    // The five entry flags: the event's bytes 846 to 849 and 857.
    const pds::Campo* flag[] = {&ec::EC_846, &ec::EC_847, &ec::EC_ALTERNATIVA_L046,
                                &ec::EC_DEROGA_G811, &ec::EC_MASSIMALE_2022};
    for (int k = 0; k < 5; ++k)
        pds::setLettera(finestra, fc::FC_FLAG_EVENTO, pds::lettera(evento, *flag[k]), k);
    if (pds::lettera(evento, ec::EC_ORE_NON_AUTORIZZATE) == 'S')
        pds::setIntero(finestra, fc::FC_TIPO_CIG, pds::intero(evento, ec::EC_TIPO));
    if (pds::lettera(evento, ec::EC_CREATO_CON_RIFERIMENTO) == 'X') {
        copia(finestra, fc::FC_MESE_EVENTO, evento, ec::EC_MESE_RIFERIMENTO_CIG);
        copia(finestra, fc::FC_ANNO_EVENTO, evento, ec::EC_ANNO_RIFERIMENTO_CIG);
    }
    pds::setLettera(finestra, fc::FC_GENERE_RIFERIMENTO, 'N');
}

}  // namespace

int fnControllaEventoCigBusta(char* finestra, char* evento, const pds::Campo& campoEvento,
                              int precedente, int riempi, int azienda, int dipendente) {
    isam::ArchivioAperto evcig("evcig", 'r', 'm');
    if (!evcig) {
        const std::string testo =
            " Errore <" + std::to_string(evcig.errore()) + "> in apertura archivio : evcig";
        sbErroreBusta(99, testo.c_str());
        pds::setIntero(finestra, campoEvento, 0);
        return RIFIUTATO;
    }
    const std::span<char> r(evento, static_cast<std::size_t>(ec::tracciato.lunghezza));
    std::memset(evento, 0, r.size());
    pds::setIntero(evento, ec::EC_ANNO, pds::intero(finestra, fc::FC_ANNO));
    pds::setIntero(evento, ec::EC_MESE, pds::intero(finestra, fc::FC_MESE_RIFERIMENTO));
    pds::setIntero(evento, ec::EC_POSIZIONE, pds::intero(finestra, fc::FC_DIPENDENTE));
    pds::setIntero(evento, ec::EC_EVENTO, pds::intero(finestra, campoEvento));
    if (evcig.leggiEsatto(r) != 0) {
        if (pds::intero(finestra, fc::FC_DIPENDENTE) == 0) {
            fnMessaggioBusta(9, 9, 0, 12,
                             "Non \xe8 possibile inserire un evento di CIG poich\xe8 il dipendente "
                             "non risulta associato ad alcuna Posizione INPS.");
            pds::setIntero(finestra, campoEvento, 0);
            return RIFIUTATO;
        }
        if (ticketUsato(finestra, campoEvento, azienda, 0)) return RIFIUTATO;
        if (riempi != 0) nuovoEvento(finestra, azienda, dipendente, 'S');
        return 0;
    }
    const std::string tipo(pds::testo(finestra, fc::FC_TIPO_CONTRIBUZIONE));
    if (fnIsTipoEventoCigEscluso(tipo.c_str()) == 0 &&
        ticketUsato(finestra, campoEvento, azienda, pds::intero(evento, ec::EC_EVENTO)))
        return RIFIUTATO;
    if (pds::lettera(evento, ec::EC_ORE_NON_AUTORIZZATE) !=
            pds::lettera(finestra, fc::FC_TIPO_PROPRIO) ||
        pds::intero(evento, ec::EC_TIPO) != pds::intero(finestra, fc::FC_TIPO_CIG)) {
        fnMessaggioBusta(9, 9, 0, 12, "Tipo evento di CIG discordante con quello della causale.");
        pds::setIntero(finestra, campoEvento, 0);
        return RIFIUTATO;
    }
    if (pds::lettera(evento, ec::EC_CHIUSO) == 'S' &&
        pds::lettera(evento, ec::EC_LETTERA_TIPO) != 'I' &&
        fnMessaggioBusta(9, 21, 0, 140, "Evento di CIG gi\xe0 chiuso.\nContinuare?") != 0) {
        pds::setIntero(finestra, campoEvento, 0);
        if (riempi != 0) nuovoEvento(finestra, azienda, dipendente, 'N');
        return RIFIUTATO;
    }
    if (riempi != 0) eventoInFinestra(finestra, evento, campoEvento, precedente);
    return 0;
}

}  // namespace kal::payslip
