"""The check of the README's list of labels on lists that differ from the labels in use."""

import unittest

import check_labels


class Readme(unittest.TestCase):

    def test_the_list_is_held_to_the_labels_in_use(self):
        labels = ['kernel', 'q2931', 'q2971', 'suite-runtime']
        head = '# QRV\n\nTests\nrun in parallel. '
        tail = ' It takes long.\n'
        # the README's sentence, the differences reported
        cases = [
            ('The labels are kernel, suite-runtime,\nq2931 and q2971 (`ctest -L q2971` runs '
             'the Q.2971 side).', []),
            ('The labels are q2971, q2931, suite-runtime and kernel.', []),
            ('The labels are kernel, suite-runtime and q2971 (`ctest -L q2971`).',
             ['README.md:4: the list of the labels does not name q2931']),
            ('The labels are kernel, q2931, q2971, suite-runtime, sanitize and q2931.',
             ['README.md:4: the list of the labels names sanitize, which no test carries',
              'README.md:4: the list of the labels names q2931 twice']),
            ('Every test has a label.',
             ['README.md: no list of the labels ("The labels are ...")']),
        ]
        for sentence, expected in cases:
            with self.subTest(sentence=sentence):
                self.assertEqual(check_labels.compare('README.md', head + sentence + tail, labels),
                                 expected)


if __name__ == '__main__':
    unittest.main()
