# MSMS solvent excluded surface vertices for Vexel.xyzr
#vertex #sphere density probe_r
     4       2  1.00  1.50
    2.000     2.000     2.000     0.577     0.577     0.577       0       1  2
    2.300     2.000     2.000     1.000     0.000     0.000       0       2  2
    2.000     2.300     2.000     0.000     1.000     0.000       0       1  2
    3.000     3.000     3.000    -0.577    -0.577    -0.577       0       2  2
