;; How the voice says the game's Indian words (it guesses them otherwise).
;; Phones are those of the voice's US English lexicon; 1 marks the stressed syllable.
(lex.add.entry '("bindi" n (((b ih n) 1) ((d iy) 0))))
(lex.add.entry '("mehndi" n (((m eh n) 1) ((d iy) 0))))
(lex.add.entry '("tikka" n (((t ih) 1) ((k aa) 0))))
