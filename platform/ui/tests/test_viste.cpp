// The message log and the static code list, with scripted presenters.
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/ui/log_validazione.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::ui {
namespace {

class LogScriptato : public PresentatoreLog {
  public:
    explicit LogScriptato(bool risposta) : risposta_(risposta) { impostaPresentatoreLog(this); }
    ~LogScriptato() override { impostaPresentatoreLog(nullptr); }
    bool mostra(const std::vector<MessaggioLog>& messaggi, bool bloccante) override {
        ++mostrato;
        this->bloccante = bloccante;
        return risposta_;
    }
    int mostrato = 0;
    bool bloccante = false;

  private:
    bool risposta_;
};

TEST(LogValidazione, EsitoSecondoILivelli) {
    struct Caso {
        std::vector<int> livelli;
        bool rispostaUtente;
        bool esito;
        int mostrato;
    } casi[] = {
        {{}, false, true, 0},       // empty log: not shown, going on allowed
        {{3}, true, true, 1},       // a reminder: the user goes on
        {{1, 3}, false, false, 1},  // the user stops
        {{2}, true, false, 1},      // level 2 never allows going on
        {{3, 2, 1}, true, false, 1},
    };
    for (const Caso& c : casi) {
        LogScriptato presentatore(c.rispostaUtente);
        LogValidazione log;
        for (int livello : c.livelli)
            log.Aggiungi(livello, "messaggio");
        EXPECT_EQ(log.Mostra(), c.esito) << ::testing::PrintToString(c.livelli);
        EXPECT_EQ(presentatore.mostrato, c.mostrato) << ::testing::PrintToString(c.livelli);
    }
}

TEST(LogValidazione, ContaPerLivelloERifiutaLivelliIgnoti) {
    LogValidazione log;
    log.Aggiungi(2, "Azienda A\r\nnon è possibile procedere");
    log.Aggiungi(2, "Azienda B");
    log.Aggiungi(3, "promemoria");
    EXPECT_EQ(log.Conta(2), 2);
    EXPECT_EQ(log.Conta(3), 1);
    EXPECT_EQ(log.Conta(1), 0);
    EXPECT_THROW(log.Aggiungi(0, "x"), std::invalid_argument);
    EXPECT_THROW(log.Aggiungi(4, "x"), std::invalid_argument);
    EXPECT_EQ(log.messaggi().size(), 3u);
}

class ListaScriptata : public PresentatoreVistaStatica {
  public:
    explicit ListaScriptata(int scelta) : scelta_(scelta) { impostaPresentatoreVistaStatica(this); }
    ~ListaScriptata() override { impostaPresentatoreVistaStatica(nullptr); }
    int mostra(const std::string& titolo, const std::vector<RigaVistaStatica>&) override {
        this->titolo = titolo;
        return scelta_;
    }
    std::string titolo;

  private:
    int scelta_;
};

VistaStatica listaEsempio() {
    VistaStatica vista;
    vista.ImpostaTitolo("Tipo lavoratore");
    int opzione = 0;
    vista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    vista.AggiungiRiga("Dipendenti|", 2, opzione);
    vista.AggiungiRiga("D|Dipendente", 1, opzione);
    vista.AggiungiRiga("C|Collaboratore|con altro", 1, opzione);
    return vista;
}

TEST(VistaStatica, CodiciSoloDalleRigheDiCodice) {
    const VistaStatica vista = listaEsempio();
    std::string descrizione;
    EXPECT_TRUE(vista.ContieneCodice("D"));
    EXPECT_FALSE(vista.ContieneCodice("Codice"));      // the header
    EXPECT_FALSE(vista.ContieneCodice("Dipendenti"));  // a caption row
    ASSERT_TRUE(vista.CercaCodice("C", descrizione));
    EXPECT_EQ(descrizione, "Collaboratore|con altro");  // split at the first separator only
    EXPECT_FALSE(vista.CercaCodice("X", descrizione));
    VistaStatica errata;
    int opzione = 0;
    EXPECT_THROW(errata.AggiungiRiga("A|B", 3, opzione), std::invalid_argument);
    VistaStatica chiusa = listaEsempio();
    chiusa.FinalizzaLista(2, 0);
    EXPECT_THROW(chiusa.AggiungiRiga("Z|Ultima", 1, opzione), std::invalid_argument)
        << "a completed list takes no more rows";
    EXPECT_TRUE(chiusa.ContieneCodice("D"));
}

TEST(VistaStatica, MostraRestituisceLaRigaScelta) {
    struct Caso {
        int scelta;
        bool esito;
        std::string codice;
    } casi[] = {{2, true, "D"}, {-1, false, ""}, {1, false, ""}, {9, false, ""}};
    for (const Caso& c : casi) {
        VistaStatica vista = listaEsempio();
        ListaScriptata presentatore(c.scelta);
        std::string codice, descrizione;
        EXPECT_EQ(vista.Mostra(codice, descrizione), c.esito) << c.scelta;
        EXPECT_EQ(codice, c.codice) << c.scelta;
        EXPECT_EQ(presentatore.titolo, "Tipo lavoratore");
    }
}

}  // namespace
}  // namespace kal::ui
